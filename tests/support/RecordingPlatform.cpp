// SPDX-License-Identifier: MIT
#include "tests/support/RecordingPlatform.h"

#include "platform/ZootError.h"

#include <QThread>

namespace zoot::test {

RecordingPlatform::RecordingPlatform(const QString &applicationFolder, const QString &settingsFile)
    : PosixPlatform(applicationFolder, settingsFile)
{
}

namespace {

// A folder whose listings and reads the platform counts.
class RecordingFolder : public Folder {
public:
    RecordingFolder(const RecordingPlatform &platform, std::shared_ptr<const Folder> real)
        : m_platform(platform), m_real(std::move(real))
    {
    }

    using Folder::list;
    void list(const QStringList &extensions, const std::function<bool(Batch &&)> &take) const override
    {
        // Counted once per call to list, however many batches the listing yields.
        ++m_platform.listings;
        m_real->list(extensions, [&](Batch &&batch) {
            // With hideTypes set, every listed file reaches the caller with plain cleared, while
            // isPlainFile below still answers from the real folder.
            if (m_platform.hideTypes) {
                for (ListedFile &file : batch)
                    file.plain = false;
            }
            // The caller's answer is handed back to the real listing, so a caller that returns
            // false stops it early.
            return take(std::move(batch));
        });
    }

    QByteArray readBytes(const QString &name, qint64 offset, qint64 count) const override
    {
        // Reads through a folder and reads by path (readBytes below) both go through countRead, so
        // they share the one reads counter and the same delay.
        m_platform.countRead();
        return m_real->readBytes(name, offset, count);
    }

    bool isPlainFile(const QString &name) const override { return m_real->isPlainFile(name); }

private:
    const RecordingPlatform &m_platform;
    std::shared_ptr<const Folder> m_real;
};

} // namespace

void RecordingPlatform::countRead() const
{
    ++reads;
    if (readDelayUs > 0)
        QThread::usleep(readDelayUs);
}

std::shared_ptr<const Folder> RecordingPlatform::openFolder(const QString &path) const
{
    // Every folder the base platform opens is wrapped; the wrapper keeps a reference to this
    // platform, so the platform must outlive it.
    return std::make_shared<RecordingFolder>(*this, PosixPlatform::openFolder(path));
}

Platform::FolderOpener RecordingPlatform::folderOpener() const
{
    return [this](const QString &path) { return openFolder(path); };
}

QByteArray RecordingPlatform::readBytes(const QString &path, qint64 offset, qint64 count) const
{
    countRead();
    return PosixPlatform::readBytes(path, offset, count);
}

void RecordingPlatform::startProcess(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    // Recorded first, so a start that is run for real or made to fail is still in starts.
    starts.append({program, arguments, workingFolder});
    // startForReal wins: when both it and startFailure are set, nothing is thrown.
    if (startForReal)
        PosixPlatform::startProcess(program, arguments, workingFolder);
    else if (startFailure)
        throw ZootError(*startFailure);
}

void RecordingPlatform::openExternally(const QString &target, const QString &workingFolder)
{
    // Only recorded; nothing is opened.
    opens.append({target, workingFolder});
}

} // namespace zoot::test
