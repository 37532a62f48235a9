// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CatalogueEntry.h"
#include "catalogue/ScanThreads.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace zoot {

class Platform;
class ScanProgress;

inline const QStringList kImageExtensions{QStringLiteral(".gb"), QStringLiteral(".cgb"), QStringLiteral(".gbc")};
inline const QStringList kPictureExtensions{QStringLiteral(".gif"), QStringLiteral(".bmp")};

// Why some images of a catalogue are listed by their file names only.
enum class UnreadTitles {
    None,       // every header was read
    Cancelled,  // the user cancelled the scan
    NoReaderFree, // every reader slot is held by reads stuck on storage
    NoThreads,  // the system started no thread
};

// What a scan found: the games list's lines and the background pictures.
struct Catalogue {
    QList<CatalogueEntry> games; // in catalogue order
    // The picture names in the application folder, in name order, read only
    // when images were found; otherwise nullopt, and the background list
    // stays as it is.
    std::optional<QStringList> pictures;
    // Why the entries whose headerRead is false were not read.
    UnreadTitles unread = UnreadTitles::None;
};

// A scan of the Roms folder of the application folder, on threads of its
// own: one lists the folder, and up to kReadsInFlight read the headers of the
// images as they are listed. It can be cancelled at any moment, whatever the
// storage does.
//
// Ownership: everything a scan's thread touches is owned by that thread,
// shared with the others: one state object holding copies of the folder's
// path, the extension lists and the platform's folder-opening function, the
// listed images, the opened folder and the result. Nothing refers to the
// RomsScan, the window or the platform object, so a scan given up while a
// read or the listing is stuck is left to end on its own, and its threads
// free the state when the last of them returns. The program's constant
// objects are never destroyed under them: main ends the process without
// destroying anything while scan threads still run (exitNowIfThreadsRunning).
//
// Bound: readers and listers take their threads from the program-wide slots
// of ScanThreads.h: at most kReadsInFlight header reads and kListingsInFlight
// listings at once, whatever the number of scans, so stuck threads cannot pile
// up across rescans. When no reader slot is free, the images are listed by
// name at once; when the system starts no thread, the lister reads the
// headers itself, and when it cannot start the lister either, the caller
// lists the images by name. Each says why in Catalogue::unread. Its threads
// are started by startThread, or by the starter it is given.
class RomsScan : public QObject {
    Q_OBJECT
public:
    explicit RomsScan(const Platform &platform);
    RomsScan(const Platform &platform, ThreadStarter startThread);
    // Stops the scan; waits for nothing.
    ~RomsScan() override;
    RomsScan(const RomsScan &) = delete;
    RomsScan &operator=(const RomsScan &) = delete;

    const ScanProgress &progress() const;
    // Stops reading headers and listing: the result lists every image found
    // so far, those whose header is not read by their file names, and is
    // ready soon after, whatever reads are stuck.
    void cancel();

    // Whether the result is ready; blocks until it is.
    bool isFinished() const;
    void wait() const;

    // One entry per image, under its header title, or its file name when the
    // header has none, cannot be read, or was not read (Catalogue::unread
    // says why); to be taken once, when finished. Throws ZootError when the
    // Roms folder cannot be listed.
    Catalogue result();

signals:
    // Sent once, when the result is ready, through the event loop of the
    // thread that made the scan: never from inside a call of the scan's.
    void finished();

protected:
    bool event(QEvent *event) override;

private:
    std::shared_ptr<struct ScanState> m_state;
};

// A whole scan, waited for.
Catalogue scanRoms(const Platform &platform);

} // namespace zoot
