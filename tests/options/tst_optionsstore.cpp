// SPDX-License-Identifier: MIT
#include "options/OptionsStore.h"
#include "platform/PosixPlatform.h"
#include "tests/support/AppFolder.h"

#include <QtTest>

using namespace zoot;
using zoot::test::AppFolder;

namespace {

// Looks up the table row whose name matches key; an unknown key ends the whole test run through
// qFatal, so a misspelt key in a test table cannot pass unnoticed.
OptionRow optionNamed(const QString &key)
{
    for (const OptionRow option : kOptionTable) {
        if (option->name() == key)
            return option;
    }
    // qFatal does not return, so no value follows the loop.
    qFatal("no option %s", qPrintable(key));
}

// The window's controls: six resolutions, three stereo modes, two sound and
// four mode buttons, and pictures as given.
ChoiceCount withPictures(int pictures)
{
    // Captures pictures by value, so each restore sees its own count; with pictures 3,
    // BackgroundCombo offers 3 choices and ResCombo always 6.
    return [pictures](const Option &option) {
        const QHash<QString, int> counts{{"BackgroundCombo", pictures}, {"ResCombo", 6}, {"StereoCombo", 3},
                                         {"SoundOption", 2},            {"CgbOption", 4}};
        // Any option not listed here gets -99.
        return counts.value(option.name(), -99);
    };
}

// Restores from folder's settings file.
RestoredOptions restoredFrom(const AppFolder &folder, int pictures = 2)
{
    // Reads the same settings file a writer in the calling test saved, so values pass through a
    // real file on disk.
    PosixPlatform platform(folder.path(), folder.settingsFile());
    return restoreOptions(platform, withPictures(pictures));
}

} // namespace

class OptionsStoreTest : public QObject {
    Q_OBJECT

private slots:
    // Every option written by a launch reads back identical through a real file.
    void roundTrip()
    {
        AppFolder folder;
        // BackgroundCombo=2 needs at least three pictures; with the default of two it would be an
        // index past the list, which is why the restore below passes 3.
        const QList<QPair<QString, int>> numbers{
            {"BackgroundCombo", 2}, {"VolumeCheck", 1},     {"VolumeSlider", 15}, {"StereoCheck", 2}, {"StereoCombo", 0},
            {"ResCombo", -1},       {"BackgroundCheck", 1}, {"SoundOption", 1},   {"CgbOption", 3},   {"NoCRCCheck", 1},
            {"TwoPlayersCheck", 1}, {"AltCmdCheck", 1}};
        // Leading and trailing spaces, quotes, a comma, a semicolon, backslashes, non-ASCII
        // letters, brackets and a hash: characters a settings file has to quote or escape to keep
        // the text whole.
        const QString text = QStringLiteral("  my \"emu\", -x=1; C:\\path\\ \u00E9\u65E5\u672C [a] #b  ");
        OptionSet chosen;
        for (const auto &[key, value] : numbers)
            chosen.setNumber(optionNamed(key), value);
        chosen.setText(option::AltCmdText, text);
        PosixPlatform writer(folder.path(), folder.settingsFile());
        saveOptions(writer, chosen);
        const RestoredOptions restored = restoredFrom(folder, 3);
        // On failure, prints every reported problem, one per line.
        QVERIFY2(restored.problems.isEmpty() && restored.savable, qPrintable(restored.problems.join(u'\n')));
        for (const auto &[key, value] : numbers)
            QCOMPARE(restored.values.number(optionNamed(key)), value);
        QCOMPARE(restored.values.text(option::AltCmdText), text);
    }

    // A first run restores the defaults, and a launch saves them as plain
    // text in the options section, in the order it saves them; the mode
    // only when one is chosen.
    void firstRunSavesTheDefaultsAsPlainText()
    {
        AppFolder folder;
        // A fresh folder has no settings file, so every option takes its default.
        RestoredOptions restored = restoredFrom(folder);
        QVERIFY(restored.problems.isEmpty());
        QCOMPARE(restored.values.number(option::CgbOption), 0);
        // -1 leaves the mode unchosen, which is why CgbOption is absent from the expected text.
        restored.values.setNumber(option::CgbOption, -1);
        PosixPlatform writer(folder.path(), folder.settingsFile());
        saveOptions(writer, restored.values);
        // Compares exact bytes, so both the key order and the plain unquoted form of each value
        // are checked.
        QCOMPARE(folder.settingsText(), QByteArray("[Options]\nTwoPlayersCheck=0\nNoCRCCheck=0\nAltCmdCheck=0\n"
                                                  "AltCmdText=SNESKey ZOOT /a\nVolumeCheck=0\nVolumeSlider=10\n"
                                                  "StereoCheck=0\nStereoCombo=1\nResCombo=0\nBackgroundCombo=0\n"
                                                  "BackgroundCheck=0\nSoundOption=0\n"));
    }

    // An invalid value takes its default, is reported with its key and text,
    // and the options after it are still restored.
    void invalidValues_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("fallback");
        // The third column is the key's default, the value a rejected entry falls back to.
        QTest::newRow("not a number") << QByteArray("VolumeCheck=yes") << 2 << 0;
        QTest::newRow("empty") << QByteArray("VolumeSlider=") << 2 << 10;
        QTest::newRow("check value 3") << QByteArray("NoCRCCheck=3") << 2 << 0;
        QTest::newRow("negative check value") << QByteArray("AltCmdCheck=-1") << 2 << 0;
        QTest::newRow("list index past the list") << QByteArray("ResCombo=6") << 2 << 0;
        QTest::newRow("list index below -1") << QByteArray("StereoCombo=-2") << 2 << 1;
        QTest::newRow("slider above 15") << QByteArray("VolumeSlider=16") << 2 << 10;
        QTest::newRow("slider negative") << QByteArray("VolumeSlider=-1") << 2 << 10;
        QTest::newRow("no such sound option") << QByteArray("SoundOption=2") << 2 << 0;
        QTest::newRow("no such mode") << QByteArray("CgbOption=4") << 2 << 0;
        QTest::newRow("fraction") << QByteArray("ResCombo=1.5") << 2 << 0;
        QTest::newRow("too big for an integer") << QByteArray("VolumeSlider=99999999999") << 2 << 10;
        QTest::newRow("background not a number") << QByteArray("BackgroundCombo=x") << 2 << 0;
        // With no pictures the background default is -1, so that is what the report names.
        QTest::newRow("background below -1, no pictures") << QByteArray("BackgroundCombo=-7") << 0 << -1;
    }
    void invalidValues()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, pictures);
        QFETCH(int, fallback);
        AppFolder folder;
        // The bad line comes first; the two valid keys after it show that restoring carries on
        // past it.
        folder.writeOptions(line + "\nTwoPlayersCheck=1\nAltCmdText=mine\n");
        const RestoredOptions restored = restoredFrom(folder, pictures);
        // Splits at the first '='; for "VolumeSlider=" the stored part is empty.
        const QString key = QString::fromLatin1(line.left(line.indexOf('=')));
        const QString stored = QString::fromLatin1(line.mid(line.indexOf('=') + 1));
        // Exactly one problem is expected, naming the raw stored text, the key and the fallback.
        QCOMPARE(restored.problems,
                 QStringList{QStringLiteral("The stored value \"%1\" of %2 is not valid; %3 is used instead").arg(stored, key).arg(fallback)});
        QCOMPARE(restored.values.number(optionNamed(key)), fallback);
        QCOMPARE(restored.values.number(option::TwoPlayersCheck), 1);
        QCOMPARE(restored.values.text(option::AltCmdText), QStringLiteral("mine"));
    }

    // Hand-edited values: a report quotes a huge one by its beginning only;
    // a comma is part of the text.
    void handEditedValues()
    {
        AppFolder folder;
        // A 5 MiB value, far longer than any report should quote.
        folder.writeOptions("VolumeSlider=" + QByteArray(5 * 1024 * 1024, 'x') + "\nAltCmdText=SNESKey ZOOT /a, -fast\nResCombo=2\n");
        const RestoredOptions restored = restoredFrom(folder, 1);
        // The report keeps only the first 60 characters of the value and ends them with an
        // ellipsis.
        QCOMPARE(restored.problems, QStringList{QStringLiteral("The stored value \"%1\u2026\" of VolumeSlider is not valid; 10 is used instead").arg(QString(60, u'x'))});
        // The comma stays inside the text instead of splitting it into a list.
        QCOMPARE(restored.values.text(option::AltCmdText), QStringLiteral("SNESKey ZOOT /a, -fast"));
        QCOMPARE(restored.values.number(option::ResCombo), 2);
    }

    // An unreadable store gives the defaults and says why, once.
    void unreadableSettingsGiveTheDefaults()
    {
        AppFolder folder;
        // A directory at the settings file's path makes the read fail.
        QVERIFY(QDir().mkpath(folder.settingsFile())); // a folder where the file belongs
        const RestoredOptions restored = restoredFrom(folder);
        QCOMPARE(restored.problems.size(), 1);
        // The one problem names the settings file path.
        QVERIFY2(restored.problems.first().contains(folder.settingsFile()), qPrintable(restored.problems.first()));
        QCOMPARE(restored.values.number(option::VolumeSlider), 10);
        // Not savable, so a launch does not write defaults over a store it could not read.
        QVERIFY(!restored.savable);
    }
};

// Runs the slots with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(OptionsStoreTest)
#include "tst_optionsstore.moc"
