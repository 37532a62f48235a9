// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CatalogueEntry.h"
#include "platform/Platform.h"

#include <optional>

namespace zoot {

// The games-list entry of file in the Roms folder roms, under its header's
// title; under its name when the header cannot be read, so that a broken
// image does not hide the rest of the collection. nullopt when it is no file
// at all: a link to nowhere or to a folder, or gone since it was listed. Only
// a failed read of an entry whose type the folder did not report costs a
// stat, to tell the two apart.
std::optional<CatalogueEntry> readImageEntry(const Folder &roms, const ListedFile &file);

// The names of the pictures in the application folder, in name order; none
// where the folder cannot be listed, since pictures are optional.
QStringList listPictures(const Platform::FolderOpener &openFolder, const QString &applicationFolder);

} // namespace zoot
