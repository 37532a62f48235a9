// SPDX-License-Identifier: MIT
#include "catalogue/CatalogueWatch.h"

#include "catalogue/ChangeReads.h"
#include "catalogue/RomsScan.h"
#include "platform/ListedName.h"
#include "platform/NativeName.h"
#include "platform/PathJoin.h"
#include "platform/Platform.h"
#include "platform/ZootError.h"

namespace zoot {

namespace {

// A copy of many files changes its folder every few milliseconds: an update
// waits for a pause this long, and for no longer than kLongestWaitMs after
// the first change, so that a long copy still shows its games as it goes.
constexpr int kPauseMs = 150;
constexpr int kLongestWaitMs = 1000;
// While every reader slot is held by reads stuck on storage, the changes are
// read again after these waits, doubling.
constexpr int kFirstRetryMs = 250;
constexpr int kLastRetryMs = 16000;

} // namespace

CatalogueWatch::CatalogueWatch(const Platform &platform, QObject *parent)
    : QObject(parent),
      m_platform(platform),
      m_applicationFolder(platform.applicationFolder()),
      m_romsFolder(joinPath(m_applicationFolder, kRomsFolder)),
      m_imageExtensions(listedExtensions(kImageExtensions)),
      m_pictureExtensions(listedExtensions(kPictureExtensions))
{
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &CatalogueWatch::update);
}

CatalogueWatch::~CatalogueWatch() = default;

void CatalogueWatch::startWatching()
{
    m_watch = m_platform.watchFolders();
    connect(m_watch.get(), &FolderWatch::entriesChanged, this, &CatalogueWatch::noteEntries);
    connect(m_watch.get(), &FolderWatch::folderGone, this, [this](const QString &folder) {
        if (folder == m_romsFolder)
            rewatchRoms();
    });
    connect(m_watch.get(), &FolderWatch::mountsChanged, this, &CatalogueWatch::rewatchRoms);
    connect(m_watch.get(), &FolderWatch::notificationsLost, this, &CatalogueWatch::noteAll);
    m_watch->watch(m_applicationFolder);
    m_romsWatched = m_watch->watch(m_romsFolder) != FolderWatch::Watched::No;
}

void CatalogueWatch::scanStarting()
{
    if (!m_watch)
        startWatching();
    ++m_scansShowing;
    // Whatever these would read, the scan reads too, as it is now.
    m_pause.stop();
    m_retryMs = 0;
    m_reads.reset();
    m_wholeScan.reset();
    m_wholeChanged = false;
}

void CatalogueWatch::scanShown()
{
    if (m_scansShowing > 0)
        --m_scansShowing;
    schedule();
}

void CatalogueWatch::noteEntries(const QString &folder, const QStringList &names, bool beingWritten)
{
    if (folder == m_romsFolder) {
        for (const QString &name : names) {
            if (isListedName(encodeNative(name), m_imageExtensions))
                m_changedNames.insert(name);
        }
        m_beingWritten = m_beingWritten || beingWritten;
    } else if (folder == m_applicationFolder) {
        for (const QString &name : names) {
            if (name == kRomsFolder)
                rewatchRoms();
            else if (isListedName(encodeNative(name), m_pictureExtensions))
                m_picturesChanged = true;
        }
    }
    schedule();
}

// The Roms folder came, went, or was replaced: what its path names now is
// watched, and scanned whole when it is another folder than before.
void CatalogueWatch::rewatchRoms()
{
    const FolderWatch::Watched watched = m_watch->watch(m_romsFolder);
    if (watched == FolderWatch::Watched::Anew || (watched == FolderWatch::Watched::No && m_romsWatched))
        m_wholeChanged = true;
    m_romsWatched = watched != FolderWatch::Watched::No;
    schedule();
}

void CatalogueWatch::noteAll()
{
    rewatchRoms();
    m_wholeChanged = true;
    m_picturesChanged = true;
    schedule();
}

void CatalogueWatch::schedule()
{
    const bool due = m_wholeChanged || m_picturesChanged || !m_changedNames.isEmpty();
    const bool retrying = m_retryMs > 0 && m_pause.isActive();
    if (!due || m_reads || m_wholeScan || m_scansShowing > 0 || retrying)
        return;
    if (!m_pause.isActive()) {
        m_firstChange.start();
        // The first change after a quiet while, to files that are complete:
        // read at once, with no pause to wait for.
        if (!m_beingWritten && (!m_lastUpdate.isValid() || m_lastUpdate.hasExpired(kPauseMs))) {
            m_pause.start(0);
            return;
        }
    } else if (m_pause.interval() == 0) {
        return; // due at once already
    }
    m_pause.start(int(std::max<qint64>(0, std::min<qint64>(kPauseMs, kLongestWaitMs - m_firstChange.elapsed()))));
}

void CatalogueWatch::update()
{
    if (m_reads || m_wholeScan || m_scansShowing > 0)
        return; // scheduled again when they end
    if (m_wholeChanged) {
        m_wholeChanged = false;
        m_changedNames.clear(); // the scan reads them all
        m_beingWritten = false;
        m_wholeScan = std::make_unique<RomsScan>(m_platform);
        connect(m_wholeScan.get(), &RomsScan::finished, this, &CatalogueWatch::takeWholeScan);
        if (m_wholeScan->isFinished()) // it may have failed at once
            takeWholeScan();
        return;
    }
    QStringList names(m_changedNames.cbegin(), m_changedNames.cend());
    m_reads = ChangeReads::start(m_platform, names, m_picturesChanged);
    if (!m_reads) {
        // Every reader slot is held by reads stuck on storage: the changes
        // wait for one to come free, read again less and less often.
        m_retryMs = m_retryMs == 0 ? kFirstRetryMs : std::min(2 * m_retryMs, kLastRetryMs);
        m_pause.start(m_retryMs);
        return;
    }
    m_retryMs = 0;
    m_changedNames.clear();
    m_picturesChanged = false;
    m_beingWritten = false;
    connect(m_reads.get(), &ChangeReads::finished, this, &CatalogueWatch::takeReads);
}

void CatalogueWatch::takeReads()
{
    CatalogueChanges changes = m_reads->result();
    m_reads.reset();
    m_lastUpdate.start();
    QSet<QString> replaced;
    for (const QString &name : std::as_const(changes.names))
        replaced.insert(joinPath(kRomsFolder, name));
    if (!replaced.isEmpty()) {
        ++m_updates;
        emit imagesReadAgain(replaced, changes.entries);
    }
    if (changes.pictures)
        emit picturesChanged(*changes.pictures);
    schedule();
}

void CatalogueWatch::takeWholeScan()
{
    const std::unique_ptr<RomsScan> scan = std::move(m_wholeScan);
    m_lastUpdate.start();
    Catalogue catalogue;
    try {
        catalogue = scan->result();
    } catch (const ZootError &) {
        // A Roms folder that cannot be listed shows no games, as an empty
        // one; one that is there but does not answer keeps its lines.
        if (m_romsWatched) {
            schedule();
            return;
        }
    }
    ++m_updates;
    emit gamesScanned(catalogue.games);
    if (catalogue.pictures)
        emit picturesChanged(*catalogue.pictures);
    schedule();
}

} // namespace zoot
