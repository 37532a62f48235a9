// SPDX-License-Identifier: MIT
// File names: any bytes decode to text that encodes back to the same bytes;
// the text shown for them is well-formed UTF-16; and valid UTF-8 decodes as
// Qt's own UTF-8 reader decodes it.
#include "platform/NativeName.h"
#include "tests/fuzz/Expect.h"

#include <cstdint>

using namespace zoot;
using zoot::fuzz::expect;
using zoot::fuzz::shown;

namespace {

bool wellFormed(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = decodeNative(bytes);
    const QByteArray back = encodeNative(text);
    expect(back == bytes, "a name's bytes come back from its text", shown(bytes) + " came back as " + shown(back));

    const QString readable = readableText(text);
    expect(wellFormed(readable), "the shown text is valid Unicode", shown(readable));
    expect(readable.size() == text.size(), "the shown text stands one for one for the text", shown(readable));

    // Qt's decoder drops a byte-order mark at the start; a name keeps it.
    if (bytes.isValidUtf8() && !bytes.startsWith("\xEF\xBB\xBF")) {
        const QString qt = QString::fromUtf8(bytes);
        expect(text == qt, "valid UTF-8 decodes as Qt decodes it", shown(text) + " vs " + shown(qt));
        expect(readable == qt, "valid UTF-8 is shown as it is", shown(readable));
    }
    return 0;
}
