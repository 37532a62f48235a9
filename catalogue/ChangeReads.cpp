// SPDX-License-Identifier: MIT
#include "catalogue/ChangeReads.h"

#include "catalogue/ImageEntry.h"
#include "catalogue/ScanThreads.h"
#include "platform/PathJoin.h"
#include "platform/Platform.h"
#include "platform/ZootError.h"

#include <QCoreApplication>
#include <QEvent>

#include <mutex>

namespace zoot {

// What the reading thread uses: copies, never the platform or the owner.
struct ChangeReadsState {
    QString applicationFolder;
    Platform::FolderOpener openFolder;
    QStringList names;
    bool pictures = false;

    // Guards changes, finished and owner, which the reading thread and the owner's thread both
    // touch.
    std::mutex mutex;
    CatalogueChanges changes; // the reader's until finished is set
    bool finished = false;
    ChangeReads *owner = nullptr; // told once finished; null once it is destroyed
};

namespace {

// Registered once, on the first call from either thread; a function-local static is initialised
// only once even under concurrent calls.
QEvent::Type finishedEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// Runs on the reader thread. Every name stays in changes.names, but only names that are still
// images get an entry, so the owner drops the lines of the others.
void readChanges(ChangeReadsState &state)
{
    CatalogueChanges changes;
    changes.names = state.names;
    if (!state.names.isEmpty()) {
        try {
            const std::shared_ptr<const Folder> roms =
                state.openFolder(joinPath(state.applicationFolder, kRomsFolder));
            for (const QString &name : std::as_const(state.names)) {
                if (std::optional<CatalogueEntry> entry = readImageEntry(*roms, {name, false}))
                    changes.entries.append(std::move(*entry));
            }
        } catch (const ZootError &) {
            // The folder is gone: so are its images, and its watch says so.
        }
    }
    if (state.pictures)
        changes.pictures = listPictures(state.openFolder, state.applicationFolder);

    // The result and the post happen under the mutex, so the destructor cannot clear owner between
    // the check and postEvent.
    const std::lock_guard lock(state.mutex);
    state.changes = std::move(changes);
    state.finished = true;
    if (state.owner)
        QCoreApplication::postEvent(state.owner, new QEvent(finishedEvent()));
}

} // namespace

ChangeReads::ChangeReads() : m_state(std::make_shared<ChangeReadsState>()) {}

std::unique_ptr<ChangeReads> ChangeReads::start(const Platform &platform, QStringList names, bool pictures)
{
    // Without a free reader slot nothing starts, and the caller retries later.
    ThreadSlot slot = ThreadSlot::take(ThreadSlot::Kind::Reading);
    if (!slot)
        return nullptr;
    std::unique_ptr<ChangeReads> reads(new ChangeReads);
    ChangeReadsState &state = *reads->m_state;
    state.applicationFolder = platform.applicationFolder();
    state.openFolder = platform.folderOpener();
    state.names = std::move(names);
    state.pictures = pictures;
    state.owner = reads.get();
    // The thread holds its own reference to the state, so the state outlives a ChangeReads
    // destroyed before the reads end.
    std::function<void()> work = [state = reads->m_state] { readChanges(*state); };
    if (!startThread(work, slot))
        return nullptr;
    return reads;
}

ChangeReads::~ChangeReads()
{
    // After this, the thread posts nothing to this object; Qt drops events already posted to a
    // QObject when it is destroyed.
    const std::lock_guard lock(m_state->mutex);
    m_state->owner = nullptr;
}

CatalogueChanges ChangeReads::result()
{
    const std::lock_guard lock(m_state->mutex);
    // Moved out, so a second call gives empty lists.
    return std::move(m_state->changes);
}

bool ChangeReads::event(QEvent *event)
{
    if (event->type() != finishedEvent())
        return QObject::event(event);
    emit finished();
    return true;
}

} // namespace zoot
