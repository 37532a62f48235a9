// SPDX-License-Identifier: MIT
#include "tests/support/StallingPlatform.h"

#include <QDir>
#include <QThread>

namespace zoot::test {

// isOpen is never reset, so once this runs every later pass returns at once.
void Stall::open()
{
    const std::lock_guard lock(mutex);
    isOpen = true;
    changed.notify_all();
}

void Stall::pass()
{
    std::unique_lock lock(mutex);
    // waiting counts the threads inside the wait, which is what stuck() reports; it drops again
    // only after the gate opens.
    ++waiting;
    changed.wait(lock, [this] { return isOpen; });
    --waiting;
}

namespace {

class StallingFolder : public Folder {
public:
    StallingFolder(std::shared_ptr<Stall> stall, std::shared_ptr<const Folder> real)
        : m_stall(std::move(stall)), m_real(std::move(real))
    {
    }

    using Folder::list;
    void list(const QStringList &extensions, const std::function<bool(Batch &&)> &take) const override
    {
        // Counted per call to list, so each listing stalls once, after its first batch has reached
        // the caller and before its second batch is handed over.
        int batches = 0;
        m_real->list(extensions, [&](Batch &&batch) {
            if (m_stall->listing && ++batches == 2)
                m_stall->pass();
            const bool more = take(std::move(batch));
            // A caller that returns false is recorded as a stopped listing.
            if (!more)
                m_stall->listingStopped();
            return more;
        });
    }

    QByteArray readBytes(const QString &name, qint64 offset, qint64 count) const override
    {
        if (m_stall->reads) {
            // firstRead is shared by every folder on this stall, so only the first read anywhere
            // sleeps 3 ms; every later read waits at the gate.
            if (m_stall->firstRead())
                QThread::usleep(3000);
            else
                m_stall->pass();
        }
        return m_real->readBytes(name, offset, count);
    }

    bool isPlainFile(const QString &name) const override { return m_real->isPlainFile(name); }

private:
    std::shared_ptr<Stall> m_stall;
    std::shared_ptr<const Folder> m_real;
};

} // namespace

// The settings file is always settings.conf inside the application folder.
StallingPlatform::StallingPlatform(const QString &applicationFolder, std::shared_ptr<Stall> stall)
    : PosixPlatform(applicationFolder, QDir(applicationFolder).filePath(QStringLiteral("settings.conf"))),
      m_stall(std::move(stall))
{
}

std::shared_ptr<const Folder> StallingPlatform::openFolder(const QString &path) const
{
    // Going through the opener means folders opened here are recorded and wrapped exactly as those
    // from folderOpener.
    return folderOpener()(path);
}

Platform::FolderOpener StallingPlatform::folderOpener() const
{
    // Owns the stall and nothing of this object's.
    return [stall = m_stall, real = PosixPlatform::folderOpener()](const QString &path) {
        // The path is recorded before the real folder is opened.
        stall->opened(path);
        return std::make_shared<StallingFolder>(stall, real(path));
    };
}

int threadCount()
{
    // Each entry under /proc/self/task is one thread of this process, so this works only where
    // that Linux folder exists.
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace zoot::test
