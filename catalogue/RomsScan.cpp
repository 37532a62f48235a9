// SPDX-License-Identifier: MIT
#include "catalogue/RomsScan.h"

#include "catalogue/ImageEntry.h"
#include "catalogue/ListedImages.h"
#include "catalogue/ScanProgress.h"
#include "platform/NativeName.h"
#include "platform/PathJoin.h"
#include "platform/Platform.h"
#include "platform/ZootError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace zoot {

using Image = ListedImages::Image;
using Outcome = ListedImages::Outcome;

// Everything the scan's threads use. Each thread holds it, so it lives until
// the last of them returns, however long after the scan was given up.
struct ScanState {
    ScanState(const Platform &platform, ThreadStarter startThread)
        : applicationFolder(platform.applicationFolder()),
          romsFolder(joinPath(applicationFolder, kRomsFolder)),
          imageExtensions(kImageExtensions),
          openFolder(platform.folderOpener()),
          startThread(std::move(startThread))
    {
    }

    const QString applicationFolder;
    const QString romsFolder;
    const QStringList imageExtensions;
    const Platform::FolderOpener openFolder;
    const ThreadStarter startThread;

    ScanProgress progress;
    ListedImages images;

    std::mutex mutex;
    std::condition_variable changed;
    // Set under the mutex.
    std::shared_ptr<const Folder> roms; // set before any reader starts
    bool listed = false;    // the listing has ended, or failed
    int readers = 0;        // reader threads still running
    bool gathering = false; // the result is being made, or made
    bool finished = false;  // the result is ready
    std::exception_ptr failure;
    std::optional<QStringList> pictures;
    UnreadTitles unreadWhy = UnreadTitles::None; // when headers are not read for want of threads
    std::optional<Catalogue> catalogue;
    RomsScan *owner = nullptr; // told once finished; null once it is destroyed
};

namespace {

// Reads one image's title.
void readImage(const Folder &roms, Image &image)
{
    if (std::optional<CatalogueEntry> entry = readImageEntry(roms, image.file))
        image.entry = std::move(*entry);
    else
        image.outcome = Outcome::NotAFile;
    image.read.store(true, std::memory_order_release);
}

// The catalogue of what the scan has found and read so far; an image whose
// header is not read yet is listed by its name.
Catalogue gather(ScanState &scan)
{
    std::unique_lock lock(scan.mutex);
    std::optional<QStringList> pictures = scan.listed ? scan.pictures : std::nullopt;
    const UnreadTitles why = scan.unreadWhy;
    lock.unlock();

    Catalogue catalogue;
    ListedImages &images = scan.images;
    catalogue.games.reserve(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        Image &image = images.at(i);
        if (!image.read.load(std::memory_order_acquire)) { // not read, or its read is stuck
            catalogue.games.append(catalogueEntry({}, image.file.name));
            catalogue.games.last().headerRead = false;
            catalogue.unread = why != UnreadTitles::None ? why : UnreadTitles::Cancelled;
        } else if (image.outcome == Outcome::Listed) {
            catalogue.games.append(std::move(image.entry));
        }
    }
    sortCatalogue(catalogue.games);
    if (!catalogue.games.isEmpty())
        catalogue.pictures = std::move(pictures);
    return catalogue;
}

// The event that tells a scan, on its own thread, that its result is ready.
QEvent::Type finishedEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// Under the mutex: the result is ready. The owner learns of it once, through
// its own event loop, after the mutex is released; the event is removed from
// its queue if it is destroyed first.
void announceFinished(ScanState &scan)
{
    scan.finished = true;
    if (scan.owner)
        QCoreApplication::postEvent(scan.owner, new QEvent(finishedEvent()));
    scan.changed.notify_all();
}

// Makes the result and tells the scan's owner.
void finish(const std::shared_ptr<ScanState> &scan)
{
    std::optional<Catalogue> catalogue;
    try {
        catalogue = gather(*scan);
    } catch (...) { // out of memory: the scan fails, it does not hang
        const std::lock_guard lock(scan->mutex);
        scan->failure = std::current_exception();
    }
    const std::lock_guard lock(scan->mutex);
    scan->catalogue = std::move(catalogue);
    announceFinished(*scan);
}

// Under the mutex, after the listing or a reader has ended: the thread that
// ends the scan's work makes its result.
void workEnded(const std::shared_ptr<ScanState> &scan, std::unique_lock<std::mutex> &lock)
{
    if (!scan->listed || scan->readers > 0 || scan->gathering)
        return;
    scan->gathering = true;
    scan->roms.reset();
    lock.unlock();
    finish(scan);
}

// A read that takes longer than this waited on storage (a network share, a
// cold disk): more reads in flight then hide the wait. Faster reads come from
// memory, where threads beyond the cores only cost.
constexpr qint64 kWaitingReadNs = 200'000;
constexpr int kTrialReads = 16;

// Reads the next image nobody has taken; false when there is none left.
bool readNext(ScanState &scan, const Folder &roms)
{
    Image *image = scan.progress.cancelled() ? nullptr : scan.images.take();
    if (!image)
        return false;
    readImage(roms, *image);
    scan.progress.addDone();
    return true;
}

using Reader = void (*)(const std::shared_ptr<ScanState> &, const Folder &);

void readAll(const std::shared_ptr<ScanState> &scan, const Folder &roms)
{
    while (readNext(*scan, roms)) {
    }
}

// Starts a reader thread in slot; false, the slot left with the caller, when
// no thread starts.
bool startReader(const std::shared_ptr<ScanState> &scan, ThreadSlot &slot, Reader read)
{
    std::shared_ptr<const Folder> roms;
    {
        const std::lock_guard lock(scan->mutex);
        ++scan->readers;
        roms = scan->roms;
    }
    std::function<void()> work = [scan, roms, read]() mutable {
        read(scan, *roms);
        roms.reset();
        std::unique_lock lock(scan->mutex);
        --scan->readers;
        workEnded(scan, lock);
    };
    if (scan->startThread(work, slot))
        return true;
    const std::lock_guard lock(scan->mutex);
    --scan->readers;
    return false;
}

// The first reader: it calls in the others once it knows what the storage
// is like, as many as there are free slots and threads.
void readFirst(const std::shared_ptr<ScanState> &scan, const Folder &roms)
{
    int helpers = 0;
    QElapsedTimer clock;
    for (int trial = 0; trial < kTrialReads && helpers == 0; ++trial) {
        clock.start();
        if (!readNext(*scan, roms))
            return;
        // The first read also pays for first use of the folder and the code.
        if (clock.nsecsElapsed() > kWaitingReadNs * (trial == 0 ? 10 : 1))
            helpers = kReadsInFlight - 1;
    }
    if (helpers == 0)
        helpers = std::min(kReadsInFlight, QThread::idealThreadCount()) - 1;
    for (int r = 0; r < helpers; ++r) {
        ThreadSlot slot = ThreadSlot::take(ThreadSlot::Kind::Reading);
        if (!slot || !startReader(scan, slot, readAll))
            break; // the readers running read it all, only slower
    }
    readAll(scan, roms);
}

void setUnreadWhy(ScanState &scan, UnreadTitles why)
{
    const std::lock_guard lock(scan.mutex);
    scan.unreadWhy = why;
}

// The lister: opens the Roms folder and lists the images, starting the first
// reader with the first of them, then lists the pictures when there are
// images. It stops at its next batch once the scan is cancelled. When no
// reader thread starts but a reader slot is free, it reads the headers itself
// once the folder is listed.
void listImages(const std::shared_ptr<ScanState> &scan)
{
    std::exception_ptr failure;
    ThreadSlot ownReading;
    try {
        std::shared_ptr<const Folder> roms = scan->openFolder(scan->romsFolder);
        bool readersAllowed = false;
        {
            const std::lock_guard lock(scan->mutex);
            scan->roms = roms;
            readersAllowed = scan->unreadWhy == UnreadTitles::None;
        }
        // The first reader starts with the first images: an empty folder
        // starts none.
        bool asked = false;
        roms->list(scan->imageExtensions, [&](Folder::Batch &&batch) {
            if (scan->progress.cancelled())
                return false;
            if (batch.isEmpty())
                return true;
            scan->progress.addFound(batch.size());
            scan->images.publish(std::move(batch));
            if (readersAllowed && !std::exchange(asked, true)) {
                ThreadSlot slot = ThreadSlot::take(ThreadSlot::Kind::Reading);
                if (!slot)
                    setUnreadWhy(*scan, UnreadTitles::NoReaderFree);
                else if (!startReader(scan, slot, readFirst))
                    ownReading = std::move(slot);
            }
            return true;
        });
    } catch (...) {
        failure = std::current_exception();
    }
    scan->images.finish();
    scan->progress.setTotal(scan->images.size());
    if (ownReading && !failure) {
        readFirst(scan, *scan->roms);
        ownReading = {};
    }
    std::optional<QStringList> pictures;
    if (!failure && scan->images.size() > 0 && !scan->progress.cancelled())
        pictures = listPictures(scan->openFolder, scan->applicationFolder);
    std::unique_lock lock(scan->mutex);
    scan->listed = true;
    if (!scan->gathering) // a failure after Cancel is no longer the user's concern
        scan->failure = failure;
    scan->pictures = std::move(pictures);
    workEnded(scan, lock);
}

// Stops reading headers and listing, for whatever the scan's threads do next.
void stop(ScanState &scan)
{
    scan.progress.cancel();
    scan.images.stopReaders();
}

} // namespace

RomsScan::RomsScan(const Platform &platform)
    : RomsScan(platform, [](std::function<void()> &work, ThreadSlot &slot) { return startThread(work, slot); })
{
}

RomsScan::RomsScan(const Platform &platform, ThreadStarter startThread)
    : m_state(std::make_shared<ScanState>(platform, std::move(startThread)))
{
    m_state->owner = this;
    ThreadSlot slot = ThreadSlot::take(ThreadSlot::Kind::Listing);
    if (!slot) {
        // Every listing slot is held by listings stuck on storage that does
        // not answer: this one would be stuck too.
        const std::lock_guard lock(m_state->mutex);
        m_state->failure = std::make_exception_ptr(ZootError(
            QStringLiteral("Cannot list the folder \"%1\": earlier listings of it are still waiting on the storage")
                .arg(readableText(m_state->romsFolder))));
        m_state->listed = true;
        m_state->gathering = true;
        announceFinished(*m_state);
        return;
    }
    std::function<void()> work = [state = m_state] { listImages(state); };
    if (m_state->startThread(work, slot))
        return;
    // Without threads the images are listed here, by name: reading their
    // headers here could wait on storage for as long as it likes.
    setUnreadWhy(*m_state, UnreadTitles::NoThreads);
    listImages(m_state);
}

RomsScan::~RomsScan()
{
    stop(*m_state);
    const std::lock_guard lock(m_state->mutex);
    m_state->owner = nullptr;
}

bool RomsScan::event(QEvent *event)
{
    if (event->type() != finishedEvent())
        return QObject::event(event);
    emit finished();
    return true;
}

const ScanProgress &RomsScan::progress() const
{
    return m_state->progress;
}

void RomsScan::cancel()
{
    stop(*m_state);
    {
        const std::lock_guard lock(m_state->mutex);
        if (std::exchange(m_state->gathering, true))
            return;
    }
    // What is found so far is gathered at once, off this thread: a large
    // catalogue takes a while to sort. Threads still stuck are left to end
    // on their own.
    std::function<void()> work = [state = m_state] { finish(state); };
    ThreadSlot none;
    if (!m_state->startThread(work, none))
        work();
}

bool RomsScan::isFinished() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->finished;
}

void RomsScan::wait() const
{
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait(lock, [this] { return m_state->finished; });
}

Catalogue RomsScan::result()
{
    wait();
    const std::lock_guard lock(m_state->mutex);
    if (m_state->failure)
        std::rethrow_exception(m_state->failure);
    return std::move(*m_state->catalogue);
}

Catalogue scanRoms(const Platform &platform)
{
    RomsScan scan(platform);
    return scan.result();
}

} // namespace zoot
