// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

namespace zoot {

// The system's notifications of changes in folders, delivered through the
// event loop of the thread that made the watch. Nothing runs while nothing
// changes.
class FolderWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    enum class Watched {
        No,       // the folder cannot be watched (it is missing, say)
        AsBefore, // path still names the folder it named when last watched
        Anew,     // path is watched from now on, or names another folder than before
    };

    // Watches the folder at path (links followed), or the folder it names now
    // where that is another one: a folder mounted over it, or put in its place.
    virtual Watched watch(const QString &path) = 0;

signals:
    // Entries of the folder at path were created, removed, renamed in or
    // out, written, or had their attributes changed: their names, each once,
    // with their exact bytes (platform/NativeName.h). beingWritten: some of
    // them were last created or written to, and are still open for writing
    // as far as is known, as in the middle of a copy.
    void entriesChanged(const QString &path, const QStringList &names, bool beingWritten);
    // The folder at path is no longer watched: it was removed, renamed, or
    // its file system unmounted.
    void folderGone(const QString &path);
    // A file system was mounted or unmounted: a watched path may now name
    // another folder.
    void mountsChanged();
    // Notifications were lost, too many came at once: any watched folder may
    // have changed in any way.
    void notificationsLost();
};

} // namespace zoot
