// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringList>

namespace zoot {

// The extensions as a listing matches them: lower case, exact bytes.
QList<QByteArray> listedExtensions(const QStringList &extensions);

// Whether a folder listing takes an entry of this name: not hidden (no
// leading "."), and ending in one of extensions, letter case ignored.
bool isListedName(QByteArrayView name, const QList<QByteArray> &extensions);

} // namespace zoot
