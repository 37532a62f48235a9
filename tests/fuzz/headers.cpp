// SPDX-License-Identifier: MIT
// Cartridge headers: the title, colour and Super Game Boy probes on any bytes
// of any length. Each answer is the one the header rules give for those
// bytes, a file that ends before the answer fails with ZootError, and no
// probe reads past what it was handed (each read is an exact-size copy).
#include "catalogue/HeaderProbes.h"
#include "platform/ZootError.h"
#include "tests/fuzz/Expect.h"
#include "tests/fuzz/FuzzPlatform.h"

#include <cstdint>
#include <optional>

using namespace zoot;
using zoot::fuzz::expect;
using zoot::fuzz::shown;

namespace {

// The rules, written from the header layout: the title is the 16 bytes at
// 0x134 as Latin-1 without 0x00 and 0x80, and without the colour flag 0xC0
// in the last place.
std::optional<QString> expectedTitle(QByteArrayView file)
{
    if (file.size() < 0x134 + 16)
        return std::nullopt;
    QString title;
    for (int i = 0; i < 16; ++i) {
        const uchar byte = uchar(file[0x134 + i]);
        if (byte != 0x00 && byte != 0x80 && !(i == 15 && byte == 0xC0))
            title += QChar(byte);
    }
    return title;
}

// The colour flag at 0x143: 0x80 and 0xC0 colour, 0x00 none; another value
// leaves it to the first 0x00 or 0x80 after it in the first 16 KiB, none when
// the bank has neither.
std::optional<QString> expectedColour(QByteArrayView file)
{
    if (file.size() <= 0x143)
        return std::nullopt;
    const uchar flag = uchar(file[0x143]);
    if (flag == 0x80 || flag == 0xC0)
        return QStringLiteral("CGB");
    if (flag == 0x00)
        return QStringLiteral("NoCGB");
    for (qsizetype i = 0x144; i < 0x4000; ++i) {
        if (i >= file.size())
            return std::nullopt;
        if (uchar(file[i]) == 0x00)
            return QStringLiteral("NoCGB");
        if (uchar(file[i]) == 0x80)
            return QStringLiteral("CGB");
    }
    return QStringLiteral("NoCGB");
}

std::optional<QString> expectedSuper(QByteArrayView file)
{
    if (file.size() <= 0x146)
        return std::nullopt;
    const uchar flag = uchar(file[0x146]);
    return flag == 0x00 ? QStringLiteral("GB") : flag == 0x03 ? QStringLiteral("SGB") : QString(QChar(flag));
}

template <typename Probe>
void check(const char *rule, const std::optional<QString> &expected, const Probe &probe)
{
    std::optional<QString> answer;
    try {
        answer = probe();
    } catch (const ZootError &) {
    }
    expect(answer == expected, rule, "gave " + shown(answer.value_or("(failure)")) + ", expected " + shown(expected.value_or("(failure)")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView file(data, qsizetype(size));
    fuzz::FuzzPlatform platform(data, size);
    const QString path = QStringLiteral("/opt/ZOOT/Roms/probe.gb");
    check("the title rules", expectedTitle(file), [&] { return titleProbe(platform, QStringLiteral("probe.gb")); });
    check("the colour flag rules", expectedColour(file), [&] { return colourProbe(platform, path); });
    check("the Super Game Boy flag rules", expectedSuper(file), [&] { return superProbe(platform, path); });
    return 0;
}
