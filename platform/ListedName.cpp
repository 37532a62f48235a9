// SPDX-License-Identifier: MIT
#include "platform/ListedName.h"

#include "platform/NativeName.h"

#include <algorithm>
#include <strings.h>

namespace zoot {

QList<QByteArray> listedExtensions(const QStringList &extensions)
{
    QList<QByteArray> bytes;
    for (const QString &extension : extensions)
        bytes.append(encodeNative(extension.toLower()));
    return bytes;
}

bool isListedName(QByteArrayView name, const QList<QByteArray> &extensions)
{
    // Empty names and names starting with "." (hidden entries, "." and "..") are never listed. An
    // empty extensions list lists nothing, since any_of is then false.
    if (name.isEmpty() || name.front() == '.')
        return false;
    return std::any_of(extensions.begin(), extensions.end(), [name](const QByteArray &extension) {
        // Compares only the name's last extension.size() bytes, letter case ignored by
        // strncasecmp: "GAME.GB" ends in ".gb" and matches. A name shorter than the extension
        // never matches.
        return name.size() >= extension.size()
               && ::strncasecmp(name.data() + name.size() - extension.size(), extension.constData(),
                                size_t(extension.size()))
                      == 0;
    });
}

} // namespace zoot
