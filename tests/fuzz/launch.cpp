// SPDX-License-Identifier: MIT
// The launch command: for any option values and any bytes of the image's and
// the picture's names, the command line, split as QProcess::splitCommand
// splits it, gives the program's words, then the image as exactly one
// argument equal to its path's bytes, then the flags the options call for,
// the picture's path again one argument of its bytes; and the program is
// started with exactly those words.
// The input is the image's name, then (after a 0xFE byte) the picture's name,
// the other command's text, and the numbers of the options.
#include "launch/LaunchCommand.h"
#include "launch/StartCommand.h"
#include "platform/NativeName.h"
#include "platform/ZootError.h"
#include "tests/fuzz/Expect.h"
#include "tests/fuzz/FuzzPlatform.h"

#include <QProcess>

#include <cstdint>

using namespace zoot;
using zoot::fuzz::expect;
using zoot::fuzz::shown;

namespace {

// A file name's bytes hold neither '/' nor NUL.
QByteArray fileName(QByteArray bytes)
{
    bytes.replace('/', "");
    bytes.replace('\0', "");
    return bytes;
}

// The flags after the image, by the command line's rules.
QStringList expectedFlags(const OptionSet &o, const QByteArray &picture)
{
    const auto checked = [&](OptionRow box) { return o.number(box) == kChecked; };
    const auto number = [&](OptionRow option) { return QString::number(o.number(option)); };
    QStringList flags;
    const int mode = o.number(option::CgbOption);
    if (mode == kForceCgb)
        flags << "-cgb";
    else if (mode == kForceGb)
        flags << "-gb";
    else if (mode == kSuperGameBoy)
        flags << "-sgb";
    if (checked(option::NoCRCCheck))
        flags << "-nocrc";
    const bool adlib = o.number(option::SoundOption) == kAdLib;
    flags << "-sound" << (adlib ? "1" : "0");
    if (adlib && checked(option::VolumeCheck))
        flags << "-volume" << number(option::VolumeSlider);
    if (adlib && checked(option::StereoCheck))
        flags << "-stereo" << number(option::StereoCombo);
    flags << "-video" << number(option::ResCombo);
    if (checked(option::BackgroundCheck))
        flags << "-bg" << decodeNative(picture);
    if (checked(option::TwoPlayersCheck))
        flags << "-2p";
    return flags;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> input = fuzz::parts(data, size, 4);
    const QByteArray game = fileName(input[0]);
    const QByteArray picture = fileName(input[1]);
    OptionSet o;
    o.setText(option::AltCmdText, QString::fromUtf8(input[2]));
    fuzz::Numbers numbers(input[3]);
    for (const OptionRow option : kOptionTable) {
        if (option->isText())
            continue;
        // Check boxes are mostly checked or not, so that the flags they add are met.
        if (const std::optional<int> value = numbers.next())
            o.setNumber(option, option->rule == OptionRule::CheckValue ? qAbs(*value % 4) : *value);
    }

    const QByteArray folder = "/opt/ZOOT front";
    fuzz::FuzzPlatform platform(nullptr, 0, decodeNative(folder));
    const LaunchSelection selection{"Roms/" + decodeNative(game), decodeNative(picture)};
    const LaunchCommand launch = buildLaunchCommand(platform, o, selection);
    const QByteArray image = folder + "/Roms/" + game;
    const QString detail = shown(encodeNative(launch.commandLine)) + " for image " + shown(image);

    const bool other = o.number(option::AltCmdCheck) == kChecked;
    const QStringList program = other ? QProcess::splitCommand(o.text(option::AltCmdText)) : QStringList{"ZOOT"};
    expect(launch.otherCommandBlank == program.isEmpty(), "a blank other command is told", detail);
    if (program.isEmpty())
        return 0;

    const QStringList words = QProcess::splitCommand(launch.commandLine);
    // A quote the other command leaves open is closed; where its last word
    // ends in two quotes inside quotes, that takes a quote character more.
    QStringList expected = program;
    if (other && words.size() >= program.size() && words[program.size() - 1] == program.last() + u'"')
        expected.last() += u'"';
    expected << decodeNative(image) << expectedFlags(o, folder + '/' + picture);
    expect(words.size() > program.size() && encodeNative(words[program.size()]) == image,
           "the image reaches the emulator as one argument of its bytes", detail + " split as " + shown(words));
    expect(words == expected, "the words are the program's, the image and the flags",
           detail + " split as " + shown(words) + ", expected " + shown(expected));

    startCommandLine(platform, launch.commandLine, platform.applicationFolder());
    expect(platform.started == words, "the program is started with the command line's words",
           detail + " started as " + shown(platform.started));
    return 0;
}
