// SPDX-License-Identifier: MIT
#include "launch/LaunchCommand.h"
#include "tests/support/AppFolder.h"
#include "tests/support/RecordingPlatform.h"

#include <QtTest>

using namespace zoot;
using zoot::test::AppFolder;
using zoot::test::RecordingPlatform;

namespace {

// Numbers of options, by key.
using Numbers = QList<QPair<QString, int>>;

} // namespace

// Every test shares one application folder holding the racer image and the stars.gif picture, and
// compares the command line buildLaunchCommand gives with an expected text.
class LaunchCommandTest : public QObject {
    Q_OBJECT
    AppFolder folder;
    // Members are built in declaration order, so folder exists before platform asks for its path
    // and settings file.
    RecordingPlatform platform{folder.path(), folder.settingsFile()};
    // The image path addImage returned, which stands for %1 in every expected line.
    QString racer;

private slots:
    void initTestCase()
    {
        // addImage returns the image's full path; the command line must carry exactly this text as
        // its image word.
        racer = folder.addImage(QStringLiteral("racer.gb"), "RACER");
        // Every commandLines row names this picture; only a row with BackgroundCheck set expects
        // it, as %2/stars.gif.
        folder.addRaw(QStringLiteral("stars.gif"), "GIF89a");
    }

    // Options by key, the other command's text, the game and the picture;
    // the expected line with %1 for the image and %2 for the folder.
    void commandLines_data()
    {
        QTest::addColumn<Numbers>("numbers");
        // A null text leaves the stored default other command in place, as the "the other command"
        // row relies on.
        QTest::addColumn<QString>("otherCommand"); // null: the default
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("expected");
        const QString racer = QStringLiteral("Roms/racer.gb");
        // CgbOption 1 gives -cgb; the volume flag appears only because SoundOption 1 selects
        // AdLib.
        QTest::newRow("the example: force CGB, AdLib at volume 10")
            << Numbers{{"CgbOption", 1}, {"SoundOption", 1}, {"VolumeCheck", 1}, {"VolumeSlider", 10}} << QString() << racer
            << QStringLiteral("ZOOT %1 -cgb -sound 1 -volume 10 -video 0");
        // The expected line fixes the order of the flags: mode, -nocrc, -sound, -volume, -stereo,
        // -video, -bg, -2p.
        QTest::newRow("every flag at once")
            << Numbers{{"VolumeCheck", 1}, {"StereoCheck", 1}, {"BackgroundCheck", 1}, {"NoCRCCheck", 1}, {"TwoPlayersCheck", 1},
                       {"SoundOption", 1}, {"CgbOption", 3}, {"VolumeSlider", 7}, {"StereoCombo", 2}, {"ResCombo", 3}}
            << QString() << racer << QStringLiteral("ZOOT %1 -sgb -nocrc -sound 1 -volume 7 -stereo 2 -video 3 -bg %2/stars.gif -2p");
        // Both boxes are checked but sound is off, so neither -volume nor -stereo appears, while
        // -sound 0 and -video 0 always do.
        QTest::newRow("no sound: no volume, no stereo")
            << Numbers{{"VolumeCheck", 1}, {"StereoCheck", 1}} << QString() << racer << QStringLiteral("ZOOT %1 -sound 0 -video 0");
        // None selected, then "Auto enable CGB" (not even a space), and the forced modes.
        const QStringList modes{QString(), QString(), QStringLiteral(" -cgb"), QStringLiteral(" -gb"), QStringLiteral(" -sgb")};
        // modes is read at mode + 1: mode -1 and mode 0 add nothing, 1 adds " -cgb", 2 " -gb" and
        // 3 " -sgb".
        for (int mode = -1; mode < 4; ++mode)
            QTest::addRow("mode %d", mode) << Numbers{{"CgbOption", mode}} << QString() << racer
                                           << QStringLiteral("ZOOT %1") + modes.at(mode + 1) + QStringLiteral(" -sound 0 -video 0");
        // With the box checked and no text given, the stored default text opens the line as
        // "SNESKey ZOOT /a".
        QTest::newRow("the other command") << Numbers{{"AltCmdCheck", 1}} << QString() << racer
                                           << QStringLiteral("SNESKey ZOOT /a %1 -sound 0 -video 0");
        // The value 2 counts as unchecked for both boxes: neither the other command nor -nocrc
        // appears.
        QTest::newRow("grayed is not checked") << Numbers{{"AltCmdCheck", 2}, {"NoCRCCheck", 2}} << QString() << racer
                                               << QStringLiteral("ZOOT %1 -sound 0 -video 0");
        // A resolution of -1 passes straight through as -video -1.
        QTest::newRow("no resolution") << Numbers{{"ResCombo", -1}} << QString() << racer << QStringLiteral("ZOOT %1 -sound 0 -video -1");
        // With no game, the image word is the application folder followed by a slash.
        QTest::newRow("no game: the application folder") << Numbers{} << QString() << QString()
                                                          << QStringLiteral("ZOOT %2/ -sound 0 -video 0");
    }
    void commandLines()
    {
        QFETCH(Numbers, numbers);
        QFETCH(QString, otherCommand);
        QFETCH(QString, game);
        QFETCH(QString, expected);
        OptionSet options;
        for (const OptionRow option : kOptionTable) {
            // Keys are matched against option names; a key naming no option in kOptionTable sets
            // nothing.
            for (const auto &[key, value] : numbers)
                if (option->name() == key)
                    options.setNumber(option, value);
        }
        if (!otherCommand.isNull())
            options.setText(option::AltCmdText, otherCommand);
        const LaunchCommand launch = buildLaunchCommand(platform, options, {game, "stars.gif"});
        // No row may produce a message.
        QCOMPARE(launch.messages, QStringList());
        QCOMPARE(launch.commandLine, QString(expected).replace("%1", racer).replace("%2", folder.path()));
    }

    // The other command's words go first, as typed. A blank one names no
    // program: the image path would be run in its place. One that leaves a
    // quote open would take the image into its last word: the quote is
    // closed, and the image stays an argument of its own.
    void otherCommand_data()
    {
        // Each expected line is the program text, one space, the racer image and the default
        // flags.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << QString() << QString() << true;
        QTest::newRow("spaces and a tab") << QStringLiteral("  \t ") << QStringLiteral("  \t ") << true;
        // Text that splits into no words counts as blank, even though it is not empty.
        QTest::newRow("an empty quoted word") << QStringLiteral("\"\"") << QStringLiteral("\"\"") << true;
        QTest::newRow("a program") << QStringLiteral(" emu ") << QStringLiteral(" emu ") << false;
        QTest::newRow("open quoted word") << QStringLiteral("emu \"my dir") << QStringLiteral("emu \"my dir\"") << false;
        QTest::newRow("a lone quote at the end") << QStringLiteral("emu \"") << QStringLiteral("emu \"\"") << false;
        // The text ends inside quotes just after a doubled quote, and closing it adds two quote
        // characters rather than one.
        QTest::newRow("two quotes inside quotes") << QStringLiteral("emu \"a\"\"") << QStringLiteral("emu \"a\"\"\"\"") << false;
        QTest::newRow("closed quotes are left alone") << QStringLiteral("emu \"a b\"") << QStringLiteral("emu \"a b\"") << false;
    }
    void otherCommand()
    {
        QFETCH(QString, text);
        QFETCH(QString, program);
        QFETCH(bool, blank);
        OptionSet o;
        o.setNumber(option::AltCmdCheck, kChecked);
        o.setText(option::AltCmdText, text);
        const LaunchCommand launch = buildLaunchCommand(platform, o, {"Roms/racer.gb", {}});
        QCOMPARE(launch.otherCommandBlank, blank);
        QCOMPARE(launch.commandLine, program + u' ' + racer + QStringLiteral(" -sound 0 -video 0"));
        // Blankness is only reported while the box is checked; unchecked, even a blank text gives
        // false.
        o.setNumber(option::AltCmdCheck, kUnchecked);
        QVERIFY(!buildLaunchCommand(platform, o, {"Roms/racer.gb", {}}).otherCommandBlank);
    }

    void vanishedImageShowsTheMessageAndLeavesThePathEmpty()
    {
        // gone.gb was never added to the folder, so the image cannot be found.
        const LaunchCommand launch = buildLaunchCommand(platform, OptionSet(), {"Roms/gone.gb", {}});
        // The empty image word leaves two spaces between ZOOT and -sound.
        QCOMPARE(launch.commandLine, QStringLiteral("ZOOT  -sound 0 -video 0"));
        QCOMPARE(launch.messages, QStringList{QStringLiteral("Error in ShortName\n\nDon't rename romsets during Pwk operations !")});
    }
};

QTEST_GUILESS_MAIN(LaunchCommandTest)
#include "tst_launchcommand.moc"
