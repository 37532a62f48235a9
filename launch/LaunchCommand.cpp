// SPDX-License-Identifier: MIT
#include "launch/LaunchCommand.h"

#include "launch/CommandWords.h"
#include "launch/ShortName.h"
#include "platform/PathJoin.h"
#include "platform/Platform.h"

namespace zoot {

namespace {

// The mode piece; "Auto enable CGB", and no mode selected, add nothing.
QString modeFlag(int mode)
{
    switch (mode) {
    case kForceCgb:
        return QStringLiteral(" -cgb");
    case kForceGb:
        return QStringLiteral(" -gb");
    case kSuperGameBoy:
        return QStringLiteral(" -sgb");
    default:
        return {};
    }
}

} // namespace

LaunchCommand buildLaunchCommand(const Platform &platform, const OptionSet &o, const LaunchSelection &selection)
{
    LaunchCommand result;
    const QString folder = platform.applicationFolder();
    // A path that is gone leaves its place empty; the message says why.
    const auto shortPath = [&](const QString &relative) {
        const std::optional<QString> path = shortName(platform, joinPath(folder, relative));
        if (!path)
            result.messages.append(kShortNameMessage);
        return path.value_or(QString());
    };
    const auto checked = [&o](OptionRow box) { return o.number(box) == kChecked; };
    const auto number = [&o](OptionRow option) { return QString::number(o.number(option)); };

    const QString video = QStringLiteral(" -video ") + number(option::ResCombo);

    QString background;
    if (checked(option::BackgroundCheck))
        background = QStringLiteral(" -bg ") + shortPath(selection.background);

    QString sound;
    QString volume;
    QString stereo;
    if (o.number(option::SoundOption) == kAdLib) {
        sound = QStringLiteral(" -sound 1");
        if (checked(option::VolumeCheck))
            volume = QStringLiteral(" -volume ") + number(option::VolumeSlider);
        if (checked(option::StereoCheck))
            stereo = QStringLiteral(" -stereo ") + number(option::StereoCombo);
    } else {
        sound = QStringLiteral(" -sound 0");
    }

    const QString mode = modeFlag(o.number(option::CgbOption));
    const QString nocrc = checked(option::NoCRCCheck) ? QStringLiteral(" -nocrc") : QString();
    const QString players = checked(option::TwoPlayersCheck) ? QStringLiteral(" -2p") : QString();
    const bool other = checked(option::AltCmdCheck);
    const QString &otherCommand = o.text(option::AltCmdText);
    QString program = other ? otherCommand : QStringLiteral("ZOOT");
    // An other command that leaves a quote open would take the image and the
    // flags into its last word; its quote is closed (two quotes at most).
    while (endsInQuotes(program))
        program += u'"';
    program += u' ';
    const QString image = shortPath(selection.game);

    result.commandLine = program + image + mode + nocrc + sound + volume + stereo + video + background + players;
    // Without a word of its own, the other command would leave the image
    // path first on the line, to be run as the program.
    result.otherCommandBlank = other && commandWords(otherCommand).isEmpty();
    return result;
}

} // namespace zoot
