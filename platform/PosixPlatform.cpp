// SPDX-License-Identifier: MIT
#include "platform/PosixPlatform.h"

#include "platform/DetachedStart.h"
#include "platform/InotifyWatch.h"
#include "platform/ListedName.h"
#include "platform/NativeName.h"
#include "platform/PathJoin.h"
#include "platform/PosixFile.h"
#include "platform/SettingsFile.h"
#include "platform/Version.h"
#include "platform/ZootError.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zoot {

namespace {

[[noreturn]] void cannotList(const QString &folder, int error)
{
    throw ZootError(QStringLiteral("Cannot list the folder \"%1\": %2").arg(readableText(folder), systemReason(error)));
}

// Up to count bytes from offset of the regular file name, relative to dirFd
// (whose path is folder, or empty when name is a whole path).
QByteArray readRegularFile(int dirFd, const QString &folder, const QString &name, qint64 offset, qint64 count)
{
    const auto shown = [&] { return readableText(folder.isEmpty() ? name : joinPath(folder, name)); };
    struct stat info {};
    FileDescriptor fd = openForReading(dirFd, encodeNative(name).constData(), info);
    if (!fd.isOpen())
        throw ZootError(QStringLiteral("Cannot open \"%1\": %2").arg(shown(), systemReason(errno)));
    if (!S_ISREG(info.st_mode))
        throw ZootError(QStringLiteral("\"%1\" is not a regular file").arg(shown()));
    QByteArray bytes;
    if (!readAt(fd.get(), bytes, offset, count))
        throw ZootError(QStringLiteral("Cannot read \"%1\": %2").arg(shown(), systemReason(errno)));
    return bytes;
}

// Entries handed over at a time while a folder is listed.
constexpr qsizetype kListBatch = 256;

class PosixFolder : public Folder {
public:
    PosixFolder(QString path, FileDescriptor fd) : m_path(std::move(path)), m_fd(std::move(fd)) {}

    using Folder::list;
    void list(const QStringList &extensions, const std::function<bool(Batch &&)> &take) const override
    {
        // The directory stream gets a descriptor of its own, with its own
        // position, which closedir closes.
        FileDescriptor own(::openat(m_fd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        DIR *dir = own.isOpen() ? ::fdopendir(own.get()) : nullptr;
        if (!dir)
            cannotList(m_path, errno);
        own.release();
        const std::unique_ptr<DIR, int (*)(DIR *)> closer(dir, ::closedir);

        const QList<QByteArray> wanted = listedExtensions(extensions);

        Batch files;
        // What is found is handed over every kListBatch entries read, matched
        // or not, so that a caller can stop a long listing of other files.
        for (qsizetype read = 1;; ++read) {
            errno = 0; // readdir tells the end from a failure only by errno
            const dirent *entry = ::readdir(dir);
            if (!entry)
                break;
            const unsigned char type = entry->d_type;
            const bool listed = (type == DT_REG || type == DT_LNK || type == DT_UNKNOWN)
                                && isListedName(QByteArrayView(entry->d_name), wanted);
            if (listed)
                files.append({decodeNative(entry->d_name), type == DT_REG});
            if ((files.size() == kListBatch || read % kListBatch == 0) && !take(std::exchange(files, {})))
                return;
        }
        if (errno != 0)
            cannotList(m_path, errno);
        if (!files.isEmpty())
            take(std::move(files));
    }

    QByteArray readBytes(const QString &name, qint64 offset, qint64 count) const override
    {
        return readRegularFile(m_fd.get(), m_path, name, offset, count);
    }

    bool isPlainFile(const QString &name) const override
    {
        struct stat info {};
        return ::fstatat(m_fd.get(), encodeNative(name).constData(), &info, 0) == 0 && S_ISREG(info.st_mode);
    }

private:
    QString m_path;
    FileDescriptor m_fd;
};

std::shared_ptr<const Folder> openPosixFolder(const QString &path)
{
    FileDescriptor fd(::open(encodeNative(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen())
        cannotList(path, errno);
    return std::make_shared<PosixFolder>(path, std::move(fd));
}

// The folder of the running program, with its exact bytes.
QString programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == ssize_t(sizeof path))
        return QCoreApplication::applicationDirPath();
    const QByteArray exe(path, length);
    return decodeNative(exe.left(std::max<qsizetype>(exe.lastIndexOf('/'), 1)));
}

} // namespace

QString PosixPlatform::userSettingsFile()
{
    QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (!configHome.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        configHome = (home.isEmpty() ? encodeNative(QDir::homePath()) : home) + "/.config";
    }
    const QString title = QLatin1String(kApplicationTitle);
    return joinPath(joinPath(decodeNative(configHome), title), title + QStringLiteral(".conf"));
}

Folder::Batch Folder::list(const QStringList &extensions) const
{
    Batch all;
    list(extensions, [&all](Batch &&batch) {
        all.append(std::move(batch));
        return true;
    });
    return all;
}

PosixPlatform::PosixPlatform(QString applicationFolder, QString settingsFile)
    : m_applicationFolder(applicationFolder.isEmpty() ? programFolder() : std::move(applicationFolder)),
      m_settingsFile(settingsFile.isEmpty() ? userSettingsFile() : std::move(settingsFile))
{
}

QString PosixPlatform::applicationFolder() const
{
    return m_applicationFolder;
}

QString PosixPlatform::applicationTitle() const
{
    return QLatin1String(kApplicationTitle);
}

Version PosixPlatform::version() const
{
    return {kVersionMajor, kVersionMinor, kVersionRevision};
}

std::shared_ptr<const Folder> PosixPlatform::openFolder(const QString &path) const
{
    return openPosixFolder(path);
}

std::unique_ptr<FolderWatch> PosixPlatform::watchFolders() const
{
    return std::make_unique<InotifyWatch>();
}

Platform::FolderOpener PosixPlatform::folderOpener() const
{
    return openPosixFolder;
}

QByteArray PosixPlatform::readBytes(const QString &path, qint64 offset, qint64 count) const
{
    return readRegularFile(AT_FDCWD, QString(), path, offset, count);
}

bool PosixPlatform::pathExists(const QString &path) const
{
    struct stat info {};
    return ::stat(encodeNative(path).constData(), &info) == 0;
}

QByteArray PosixPlatform::readSettingsText()
{
    return readSettingsFile(m_settingsFile);
}

void PosixPlatform::updateSettingsText(const TextEdit &edit)
{
    updateSettingsFile(m_settingsFile, edit);
}

namespace {

// The program file that program stands for: searched on PATH when it is a
// bare name, otherwise a path from workingFolder.
QByteArray executableOf(const QString &program, const QString &workingFolder)
{
    const auto cannotStart = [&](const QString &why) {
        return ZootError(QStringLiteral("Cannot start \"%1\": %2").arg(readableText(program), why));
    };
    const QByteArray name = encodeNative(program);
    if (!program.contains(u'/')) {
        const QByteArray found = findOnPath(name);
        if (found.isEmpty())
            throw cannotStart(QStringLiteral("it was not found on the search path (PATH)."));
        return found;
    }
    const QByteArray executable = name.startsWith('/') ? name : encodeNative(workingFolder) + '/' + name;
    struct stat info {};
    if (::stat(executable.constData(), &info) != 0)
        throw cannotStart(QStringLiteral("it does not exist."));
    if (!S_ISREG(info.st_mode) || ::access(executable.constData(), X_OK) != 0)
        throw cannotStart(QStringLiteral("it is not an executable program."));
    return executable;
}

} // namespace

void PosixPlatform::startProcess(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    if (program.isEmpty())
        throw ZootError(QStringLiteral("The command is empty: there is no program to start."));
    const QByteArray executable = executableOf(program, workingFolder);
    QList<QByteArray> argv{encodeNative(program)};
    for (const QString &argument : arguments)
        argv.append(encodeNative(argument));
    startDetached(executable, argv, encodeNative(workingFolder));
}

void PosixPlatform::openExternally(const QString &target, const QString &workingFolder)
{
    // Not QDesktopServices::openUrl: that is Qt Gui, which this library does
    // not link, and its QUrl holds a document's path as UTF-8 text, so a
    // document in a folder whose name is not UTF-8 would not be found. On a
    // Linux desktop it runs xdg-open too; here xdg-open gets the path's bytes.
    // xdg-open would read a target that begins with "-" as an option.
    if (target.isEmpty() || target.startsWith(u'-'))
        return;
    const QByteArray opener = findOnPath("xdg-open");
    try {
        if (!opener.isEmpty())
            startDetached(opener, {"xdg-open", encodeNative(target)}, encodeNative(workingFolder));
    } catch (const ZootError &) {
        // Not reported, as what xdg-open cannot open is not: the About window
        // closes either way.
    }
}

} // namespace zoot
