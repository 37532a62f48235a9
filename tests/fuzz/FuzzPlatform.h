// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FolderWatch.h"
#include "platform/Platform.h"

#include <QList>

#include <deque>
#include <vector>

namespace zoot::fuzz {

// A platform whose one file is the fuzzer's input, whatever its path, and on
// which every path exists. A read hands back an exact-size copy of the bytes
// it asked for, so that AddressSanitizer sees any read past them; the copies
// live as long as the platform.
class FuzzPlatform : public Platform, public Folder {
public:
    FuzzPlatform(const uint8_t *data, size_t size, QString folder = QStringLiteral("/opt/ZOOT"))
        : m_file(reinterpret_cast<const char *>(data), qsizetype(size)), m_folder(std::move(folder)) {}

    QString applicationFolder() const override { return m_folder; }
    QString applicationTitle() const override { return QStringLiteral("ZOOTfront"); }
    Version version() const override { return {1, 4, 1}; }

    std::shared_ptr<const Folder> openFolder(const QString &) const override
    {
        return std::shared_ptr<const Folder>(this, [](const Folder *) {});
    }
    FolderOpener folderOpener() const override
    {
        return [this](const QString &path) { return openFolder(path); };
    }
    void list(const QStringList &, const std::function<bool(Batch &&)> &) const override {}
    bool isPlainFile(const QString &) const override { return true; }
    QByteArray readBytes(const QString &, qint64 offset, qint64 count) const override
    {
        if (offset < 0 || count < 0)
            qFatal("a read at %lld of %lld bytes", offset, count);
        const qint64 start = std::min<qint64>(offset, m_file.size());
        const qint64 length = std::min<qint64>(count, m_file.size() - start);
        m_reads.emplace_back(m_file.constData() + start, m_file.constData() + start + length);
        return QByteArray::fromRawData(m_reads.back().data(), qsizetype(length));
    }
    bool pathExists(const QString &) const override { return true; }
    std::unique_ptr<FolderWatch> watchFolders() const override { return nullptr; } // no window watches here

    QByteArray readSettingsText() override { return m_file; }
    void updateSettingsText(const TextEdit &edit) override { saved = edit(m_file); }

    void startProcess(const QString &program, const QStringList &arguments, const QString &) override
    {
        started = QStringList{program} + arguments;
    }
    void openExternally(const QString &, const QString &) override {}

    // What updateSettingsText made of the file, and the last process start.
    std::optional<QByteArray> saved;
    QStringList started;

private:
    QByteArray m_file;
    QString m_folder;
    mutable std::deque<std::vector<char>> m_reads;
};

// The input cut at its first separators (0xFE, which UTF-8 text never holds):
// parts(data, size, 3) gives three parts, the missing ones empty.
inline QList<QByteArray> parts(const uint8_t *data, size_t size, int count)
{
    QList<QByteArray> out;
    QByteArrayView rest(data, qsizetype(size));
    while (out.size() < count - 1) {
        const qsizetype cut = rest.indexOf('\xFE');
        if (cut < 0)
            break;
        out.append(rest.first(cut).toByteArray());
        rest = rest.sliced(cut + 1);
    }
    out.append(rest.toByteArray());
    while (out.size() < count)
        out.append(QByteArray());
    return out;
}

// Numbers for the options, four bytes each (little-endian) while they last,
// small ones from one byte when fewer than four are left.
class Numbers {
public:
    explicit Numbers(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    std::optional<int> next()
    {
        const qsizetype left = m_bytes.size() - m_at;
        if (left <= 0)
            return std::nullopt;
        if (left < 4)
            return int(qint8(m_bytes[m_at++])); // -128..127
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value |= quint32(uchar(m_bytes[m_at++])) << (8 * i);
        return int(value);
    }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

} // namespace zoot::fuzz
