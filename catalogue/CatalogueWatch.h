// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CatalogueEntry.h"
#include "platform/FolderWatch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace zoot {

class ChangeReads;
class Platform;
class RomsScan;

// Keeps a shown catalogue what a fresh scan would give, from the system's
// notifications of changes to the Roms folder and the application folder.
// The images a change names are read again and merged into the catalogue, the
// others keep their lines; pictures are listed again; a Roms folder removed,
// put back, replaced or mounted over is scanned again whole. Changes are
// taken in bursts: a change to files that are complete, after a quiet
// moment, is read at once; others wait until changes have paused for a
// moment, or a second after the first of them, so that a copy of many files
// makes few updates. Nothing runs while nothing changes.
class CatalogueWatch : public QObject {
    Q_OBJECT
public:
    explicit CatalogueWatch(const Platform &platform, QObject *parent = nullptr);
    ~CatalogueWatch() override;

    // A whole scan is about to start, or its result is now shown. No update
    // is sent in between; what changes meanwhile is read again after it. The
    // watch starts with the first scan.
    void scanStarting();
    void scanShown();

    // Updates of the games sent so far.
    int updates() const { return m_updates; }

signals:
    // The images of the paths (relative to the application folder, as in
    // CatalogueEntry) were read again: their lines are now entries, the
    // images among them, in no order. Their flags may have changed too.
    void imagesReadAgain(const QSet<QString> &paths, const QList<CatalogueEntry> &entries);
    // The Roms folder was scanned again whole: its games, in catalogue order;
    // none when it holds no image or is gone.
    void gamesScanned(const QList<CatalogueEntry> &games);
    // The names of the pictures in the application folder, in name order.
    void picturesChanged(const QStringList &pictures);

private:
    void startWatching();
    void noteEntries(const QString &folder, const QStringList &names, bool beingWritten);
    void rewatchRoms();
    void noteAll();
    void schedule();
    void update();
    void takeReads();
    void takeWholeScan();

    const Platform &m_platform;
    const QString m_applicationFolder;
    const QString m_romsFolder;
    const QList<QByteArray> m_imageExtensions;   // as listings match them
    const QList<QByteArray> m_pictureExtensions;
    std::unique_ptr<FolderWatch> m_watch;
    bool m_romsWatched = false;

    // What changed since it was last read.
    QSet<QString> m_changedNames;
    bool m_picturesChanged = false;
    bool m_wholeChanged = false;

    bool m_beingWritten = false;

    QTimer m_pause; // single shot: changes have paused, or reads are due again
    QElapsedTimer m_firstChange;
    QElapsedTimer m_lastUpdate; // since the last update ended
    int m_retryMs = 0; // while no reader is free
    int m_scansShowing = 0; // whole scans between scanStarting and scanShown
    std::unique_ptr<ChangeReads> m_reads;
    std::unique_ptr<RomsScan> m_wholeScan;
    int m_updates = 0;
};

} // namespace zoot
