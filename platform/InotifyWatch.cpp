// SPDX-License-Identifier: MIT
#include "platform/InotifyWatch.h"

#include "platform/NativeName.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace zoot {

namespace {

// What changes an entry: not IN_ACCESS, IN_OPEN or IN_CLOSE_NOWRITE, which
// the program's own reads of the headers would cause. IN_MODIFY as well as
// IN_CLOSE_WRITE, for a writer that keeps its file open between steps.
constexpr uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE
                                   | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;
// After these the watch no longer follows the folder at its path.
constexpr uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

} // namespace

InotifyWatch::InotifyWatch(QObject *parent)
    : FolderWatch(parent),
      m_inotify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      m_mounts(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC))
{
    // Without either, the program works as before: the lists change when
    // the user rescans.
    if (m_inotify.isOpen()) {
        m_inotifyReady = new QSocketNotifier(m_inotify.get(), QSocketNotifier::Read, this);
        connect(m_inotifyReady, &QSocketNotifier::activated, this, &InotifyWatch::readNotifications);
    }
    // The mount table reports a change as an exceptional condition (POLLPRI)
    // on a reader of it; polling clears it.
    if (m_mounts.isOpen()) {
        m_mountsChanged = new QSocketNotifier(m_mounts.get(), QSocketNotifier::Exception, this);
        connect(m_mountsChanged, &QSocketNotifier::activated, this, &InotifyWatch::mountsChanged);
    }
}

InotifyWatch::~InotifyWatch()
{
    // The notifiers go before the descriptors they watch are closed.
    delete m_inotifyReady;
    delete m_mountsChanged;
}

FolderWatch::Watched InotifyWatch::watch(const QString &path)
{
    if (!m_inotify.isOpen())
        return Watched::No;
    const int before = m_paths.key(path, -1);
    const int descriptor = ::inotify_add_watch(m_inotify.get(), encodeNative(path).constData(), kFolderEvents);
    if (descriptor < 0) {
        if (before >= 0)
            forget(before);
        return Watched::No;
    }
    if (descriptor == before)
        return Watched::AsBefore;
    if (before >= 0)
        forget(before);
    m_paths.insert(descriptor, path);
    return Watched::Anew;
}

void InotifyWatch::forget(int descriptor)
{
    // Its IN_IGNORED may still come, for a descriptor no longer known.
    ::inotify_rm_watch(m_inotify.get(), descriptor);
    m_paths.remove(descriptor);
}

void InotifyWatch::readNotifications()
{
    QHash<QString, QStringList> changed;
    // Per folder, per name: whether its last event leaves it being written.
    QHash<QString, QHash<QString, bool>> writing;
    QStringList gone;
    bool lost = false;
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t length = ::read(m_inotify.get(), buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            break; // EAGAIN: all read
        for (ssize_t at = 0; at < length;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char *name = buffer + at + sizeof event;
            at += ssize_t(sizeof event + event.len);
            if (event.mask & IN_Q_OVERFLOW) {
                lost = true;
                continue;
            }
            const auto path = m_paths.constFind(event.wd);
            if (path == m_paths.cend())
                continue;
            if (event.mask & kFolderGone) {
                const QString folder = *path;
                forget(event.wd);
                gone.append(folder);
                continue;
            }
            if (event.len == 0)
                continue;
            const QString entry = decodeNative(QByteArrayView(name, qsizetype(::strnlen(name, event.len))));
            QHash<QString, bool> &names = writing[*path];
            if (!names.contains(entry))
                changed[*path].append(entry);
            names.insert(entry, (event.mask & (IN_CREATE | IN_MODIFY)) && !(event.mask & IN_ISDIR));
        }
    }
    for (auto folder = changed.cbegin(); folder != changed.cend(); ++folder) {
        const QHash<QString, bool> &names = writing.value(folder.key());
        const bool beingWritten = std::any_of(names.cbegin(), names.cend(), [](bool open) { return open; });
        emit entriesChanged(folder.key(), folder.value(), beingWritten);
    }
    for (const QString &folder : std::as_const(gone))
        emit folderGone(folder);
    if (lost)
        emit notificationsLost();
}

} // namespace zoot
