// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PosixPlatform.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace zoot::test {

// Storage that stops answering until the test opens its gate, without
// timing: the listing of a folder before its second batch of names, or every
// read of a file after the first (which waits a few milliseconds, as a
// share's round trip does). What waits owns the gate, so a test may give up
// the platform and the scan while threads are still stuck in it.
struct Stall {
    bool listing = false; // stall the listing before its second batch
    bool reads = false;   // stall every read after the first

    // Lets everything through, now and from now on.
    void open();
    // Threads waiting at the gate now.
    int stuck() const { const std::lock_guard lock(mutex); return waiting; }

    // Counted as it happens.
    int openedFolders(const QString &path) const { const std::lock_guard lock(mutex); return int(openedPaths.count(path)); }
    int stoppedListings() const { const std::lock_guard lock(mutex); return stopped; }

    // Called by the folders.
    void pass();
    void opened(const QString &path) { const std::lock_guard lock(mutex); openedPaths.append(path); }
    void listingStopped() { const std::lock_guard lock(mutex); ++stopped; }
    bool firstRead() { const std::lock_guard lock(mutex); return readsSeen++ == 0; }

    mutable std::mutex mutex;
    std::condition_variable changed;
    bool isOpen = false;
    int waiting = 0;
    int readsSeen = 0;
    int stopped = 0;
    QStringList openedPaths;
};

// The real platform, on the folders of stall.
class StallingPlatform : public PosixPlatform {
public:
    StallingPlatform(const QString &applicationFolder, std::shared_ptr<Stall> stall);

    std::shared_ptr<const Folder> openFolder(const QString &path) const override;
    FolderOpener folderOpener() const override;

private:
    std::shared_ptr<Stall> m_stall;
};

// The threads of this process, as the system counts them.
int threadCount();

} // namespace zoot::test
