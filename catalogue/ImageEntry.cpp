// SPDX-License-Identifier: MIT
#include "catalogue/ImageEntry.h"

#include "catalogue/HeaderProbes.h"
#include "catalogue/RomsScan.h"
#include "catalogue/TextOrder.h"
#include "platform/ZootError.h"

namespace zoot {

std::optional<CatalogueEntry> readImageEntry(const Folder &roms, const ListedFile &file)
{
    try {
        return catalogueEntry(titleProbe(roms, file.name), file.name);
    } catch (const ZootError &) {
        // The header could not be read. Only a file whose type the listing did not report is
        // stat'ed, and anything that is not a plain file gets no entry.
        if (!file.plain && !roms.isPlainFile(file.name))
            return std::nullopt;
        // An empty title makes the line show the bracketed file name.
        return catalogueEntry({}, file.name);
    }
}

QStringList listPictures(const Platform::FolderOpener &openFolder, const QString &applicationFolder)
{
    QStringList names;
    try {
        const std::shared_ptr<const Folder> folder = openFolder(applicationFolder);
        // Links and other entries count only when they are plain files.
        for (const ListedFile &file : folder->list(kPictureExtensions)) {
            if (file.plain || folder->isPlainFile(file.name))
                names.append(file.name);
        }
    } catch (const ZootError &) {
    }
    // Sorted in the same text order that picturesChanged promises.
    TextOrder().sort(names);
    return names;
}

} // namespace zoot
