// SPDX-License-Identifier: MIT
#include "catalogue/CatalogueEntry.h"

#include "platform/NativeName.h"
#include "platform/PathJoin.h"
#include "catalogue/TextOrder.h"

#include <algorithm>
#include <vector>

namespace zoot {

namespace {

// Removes leading and trailing space characters only: the padding of a line.
// A file name may hold other white space.
QString trimSpaces(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

// The title padded to its field, then the relative path.
QString lineOf(const QString &title, const QString &relativePath)
{
    QString line;
    line.reserve(std::max<qsizetype>(title.size(), kTitleField) + relativePath.size());
    line.append(title);
    line.resize(std::max<qsizetype>(line.size(), kTitleField), u' ');
    line.append(relativePath);
    return line;
}

} // namespace

QString displayTitle(const QString &headerTitle, const QString &fileName)
{
    if (!headerTitle.isEmpty())
        return headerTitle.left(kMaxTitle);
    QString title;
    title.reserve(fileName.size() + 2);
    return title.append(u'[').append(fileName).append(u']').left(kMaxTitle);
}

CatalogueEntry catalogueEntry(const QString &headerTitle, const QString &fileName)
{
    // A scan makes one of these per image: the path is joined once when the
    // name reads as it is.
    const QString shown = readableText(fileName);
    QString relative = joinPath(kRomsFolder, fileName);
    const QString shownPath = shown == fileName ? relative : joinPath(kRomsFolder, shown);
    return {lineOf(displayTitle(headerTitle, shown), shownPath), std::move(relative)};
}

CatalogueEntry entryOfLine(const QString &line)
{
    return {line, relativePathOfLine(line)};
}

QString relativePathOfLine(const QString &line)
{
    return trimSpaces(line.mid(kTitleField - 1));
}

namespace {

// The order sortCatalogue gives, one pair at a time.
bool catalogueLess(const TextOrder &order, const CatalogueEntry &a, const CatalogueEntry &b)
{
    if (a.line != b.line)
        return order.less(a.line, b.line);
    return a.relativePath < b.relativePath;
}

} // namespace

void sortCatalogue(QList<CatalogueEntry> &entries)
{
    QStringList lines;
    lines.reserve(entries.size());
    for (const CatalogueEntry &entry : entries)
        lines.append(entry.line);
    QList<CatalogueEntry> sorted;
    sorted.reserve(entries.size());
    for (const qsizetype position : TextOrder().sortedPositions(lines))
        sorted.append(std::move(entries[position]));
    // Lines that are the same text (names whose bytes differ only where they
    // are not UTF-8) go by their exact paths.
    for (auto run = sorted.begin(); run != sorted.end();) {
        const auto end = std::find_if(run, sorted.end(), [&](const CatalogueEntry &e) { return e.line != run->line; });
        std::sort(run, end, [](const CatalogueEntry &a, const CatalogueEntry &b) { return a.relativePath < b.relativePath; });
        run = end;
    }
    entries = std::move(sorted);
}

void mergeCatalogue(QList<CatalogueEntry> &sorted, const QSet<QString> &replacedPaths, QList<CatalogueEntry> added)
{
    sortCatalogue(added);
    // Paths are told apart by their lengths first, kept beside the entries;
    // their texts lie all over memory.
    std::vector<bool> replacedLength;
    for (const QString &path : replacedPaths) {
        replacedLength.resize(std::max(replacedLength.size(), size_t(path.size()) + 1));
        replacedLength[size_t(path.size())] = true;
    }
    const auto replaced = [&](const CatalogueEntry &entry) {
        const auto length = size_t(entry.relativePath.size());
        return length < replacedLength.size() && replacedLength[length] && replacedPaths.contains(entry.relativePath);
    };
    const TextOrder order;
    const auto less = [&order](const CatalogueEntry &a, const CatalogueEntry &b) { return catalogueLess(order, a, b); };

    QList<CatalogueEntry> merged;
    merged.reserve(sorted.size() + added.size());
    auto from = sorted.begin();
    const auto keepUpTo = [&](QList<CatalogueEntry>::iterator to) {
        for (; from != to; ++from) {
            if (!replaced(*from))
                merged.append(std::move(*from));
        }
    };
    // Each added entry goes where a binary search of the rest puts it.
    for (CatalogueEntry &entry : added) {
        keepUpTo(std::upper_bound(from, sorted.end(), entry, less));
        merged.append(std::move(entry));
    }
    keepUpTo(sorted.end());
    sorted = std::move(merged);
}

} // namespace zoot
