// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FolderWatch.h"
#include "platform/PosixFile.h"

#include <QHash>

class QSocketNotifier;

namespace zoot {

// FolderWatch on Linux's inotify, and the mount table's own notification.
// Not QFileSystemWatcher: a watch of a folder there reports no writes to the
// files in it, so a file still being copied would never be read again once
// complete, and it names no entry, so every change would cost a listing of
// the whole folder, however large.
class InotifyWatch final : public FolderWatch {
public:
    explicit InotifyWatch(QObject *parent = nullptr);
    ~InotifyWatch() override;

    Watched watch(const QString &path) override;

private:
    void readNotifications();
    void forget(int descriptor);

    FileDescriptor m_inotify;
    FileDescriptor m_mounts;
    QSocketNotifier *m_inotifyReady = nullptr;
    QSocketNotifier *m_mountsChanged = nullptr;
    QHash<int, QString> m_paths; // watch descriptor -> watched path
};

} // namespace zoot
