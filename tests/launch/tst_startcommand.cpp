// SPDX-License-Identifier: MIT
// Starting the command line for real: a stand-in program first on PATH
// records the arguments it receives, so they can be compared byte for byte.
#include "launch/CommandWords.h"
#include "launch/LaunchCommand.h"
#include "launch/StartCommand.h"
#include "platform/NativeName.h"
#include "tests/support/AppFolder.h"
#include "tests/support/RecordingPlatform.h"
#include "platform/ZootError.h"

#include <QProcess>
#include <QtTest>

using namespace zoot;
using zoot::test::AppFolder;
using zoot::test::RecordingPlatform;

namespace {

const char kStandIn[] = "#!/bin/sh\n"
                        "out=\"$ZOOT_ARGS_FILE\"\n"
                        ": > \"$out.part\"\n"
                        "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out.part\"; done\n"
                        "pwd > \"$out.cwd\"\n"
                        "mv \"$out.part\" \"$out\"\n";

} // namespace

class StartCommandTest : public QObject {
    Q_OBJECT
    QTemporaryDir bin;
    QString argsFile;

    // The arguments the stand-in received, once it has run, as the text
    // that stands for their exact bytes.
    QStringList receivedArguments()
    {
        // Waits up to ten seconds; on timeout the one-word list makes the caller's comparison fail
        // with a readable reason.
        if (!QTest::qWaitFor([&] { return QFileInfo(argsFile).size() > 0; }, 10000))
            return {QStringLiteral("<the stand-in did not run>")};
        QFile file(argsFile);
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        QStringList args;
        // Every argument ends in a NUL, so splitting "a\0b\0" gives a, b and a final empty piece;
        // decodeNative keeps bytes that are not UTF-8 as text that encodes back to them.
        for (const QByteArray &arg : bytes.split('\0'))
            args.append(decodeNative(arg));
        args.removeLast(); // after the last terminator
        // Without removal, the next test's wait would find this run's file already there.
        QFile::remove(argsFile);
        return args;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tools::writeFile(bin.filePath(QStringLiteral("ZOOT")), kStandIn));
        QFile::setPermissions(bin.filePath(QStringLiteral("ZOOT")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Putting the temporary folder first means this ZOOT wins over any other on the search
        // path.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + qgetenv("PATH"));
        argsFile = bin.filePath(QStringLiteral("args"));
        qputenv("ZOOT_ARGS_FILE", QFile::encodeName(argsFile));
    }

    // Each name carries characters a shell or a word splitter would treat specially, or bytes that
    // are not valid UTF-8.
    void hostileNamesReachTheProgramAsTheyAre_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << QStringLiteral("Space Racer (v1.1).gb");
        QTest::newRow("quotes") << QStringLiteral("the \"best\" game.gb");
        QTest::newRow("a quote first") << QStringLiteral("\"q.gb");
        QTest::newRow("quotes around a space") << QStringLiteral("end\" \".gb");
        QTest::newRow("a tab") << QStringLiteral("tab\there.gb");
        QTest::newRow("semicolon") << QStringLiteral("a;b.gb");
        QTest::newRow("command substitution") << QStringLiteral("$(touch pwned).gb");
        QTest::newRow("backticks and pipes") << QStringLiteral("`id`|cat>x.gb");
        QTest::newRow("leading dash") << QStringLiteral("-rf.gb");
        QTest::newRow("accents") << QStringLiteral("\u00E9t\u00E9.gb");
        QTest::newRow("Japanese with a space") << QStringLiteral("\u65E5\u672C \u30B2\u30FC\u30E0.gb");
        // decodeNative turns the raw Latin-1 bytes into text that encodes back to them, so the
        // file on disk and the expected argument both carry those bytes.
        QTest::newRow("Latin-1 bytes, not UTF-8") << decodeNative("caf\xE9 \xFF.gb");
        QTest::newRow("a byte-order mark first") << decodeNative("\xEF\xBB\xBF" "bom.gb");
        QTest::newRow("spaces first and last") << QStringLiteral("  p .gb ");
    }
    void hostileNamesReachTheProgramAsTheyAre()
    {
        QFETCH(QString, name);
        AppFolder folder;
        const QString image = folder.addImage(name, "GAME");
        RecordingPlatform platform(folder.path(), folder.settingsFile());
        platform.startForReal = true;
        // The picture is named like the image, with the same awkward bytes.
        const QString picture = QString(name).replace(QStringLiteral(".gb"), QStringLiteral(".bmp"));
        folder.addRaw(QString(picture).remove(u' '), "BM"); // a namesake the picture must not become
        folder.addRaw(picture, "BM");
        OptionSet options;
        options.setNumber(option::SoundOption, kAdLib);
        options.setNumber(option::VolumeCheck, kChecked);
        // VolumeSlider is never set, yet the expected arguments hold -volume 10, so its default
        // must be 10.
        options.setNumber(option::BackgroundCheck, kChecked);
        const LaunchCommand launch = buildLaunchCommand(platform, options, {QStringLiteral("Roms/") + name, picture});
        QVERIFY(launch.messages.isEmpty());
        // The program is started in the application folder, which the cwd check below confirms.
        startCommandLine(platform, launch.commandLine, folder.path());
        QCOMPARE(receivedArguments(), (QStringList{image, "-sound", "1", "-volume", "10", "-video", "0", "-bg",
                                                   folder.path() + u'/' + picture}));
        QFile cwd(argsFile + QStringLiteral(".cwd"));
        QVERIFY(cwd.open(QIODevice::ReadOnly));
        // trimmed drops the line break pwd writes.
        QCOMPARE(QString::fromUtf8(cwd.readAll()).trimmed(), QFileInfo(folder.path()).canonicalFilePath());
    }

    // The one split of a command line gives Qt's words, each with its place.
    void commandWordsAreQtsWithTheirPlaces()
    {
        // Word places are half-open and include a word's quotes: "two words" spans 8..19, and
        // x"""y spans 20..25.
        const QString line = QStringLiteral("ZOOT /a \"two words\" x\"\"\"y");
        QList<std::pair<qsizetype, qsizetype>> places;
        for (const CommandWord &word : commandWords(line))
            places.append({word.start, word.end});
        QCOMPARE(places, (QList<std::pair<qsizetype, qsizetype>>{{0, 4}, {5, 7}, {8, 19}, {20, 25}}));
        // For each line, a word's stretch read alone must give that word, and all the words in
        // order must be splitCommand's.
        for (const QString &other : {line, QStringLiteral(" \t a\"b c\"d  \"\" e\"\" \"\"\"\"f\" g"), QStringLiteral("x\" y"),
                                     QStringLiteral("\"\"\"\"\" \"\" \"\"\"\"\"\" z"), QStringLiteral("a\u00A0b\u3000c\nd")}) {
            QStringList texts;
            for (const CommandWord &word : commandWords(other)) {
                texts.append(word.text);
                QCOMPARE(QProcess::splitCommand(other.mid(word.start, word.end - word.start)), QStringList(word.text));
            }
            QCOMPARE(texts, QProcess::splitCommand(other));
        }
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("message");
        // The cases cover a name not found on PATH, a file without execute permission, a folder, a
        // script whose interpreter is missing and a blank line.
        QTest::newRow("not on PATH") << QStringLiteral("no-such-emulator-here /x.gb")
                                     << QStringLiteral("Cannot start \"no-such-emulator-here\": it was not found on the search path (PATH).");
        QTest::newRow("not executable") << QStringLiteral("./ZOOTfront.conf -x")
                                        << QStringLiteral("Cannot start \"./ZOOTfront.conf\": it is not an executable program.");
        QTest::newRow("a folder") << QStringLiteral("./Roms") << QStringLiteral("Cannot start \"./Roms\": it is not an executable program.");
        QTest::newRow("a missing interpreter") << QStringLiteral("./bad") << QStringLiteral("Cannot start \"./bad\": No such file or directory.");
        QTest::newRow("empty") << QStringLiteral(" ") << QStringLiteral("The command line is empty: there is no program to start.");
    }
    void failuresAreReported()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, message);
        AppFolder folder;
        // The settings file has no execute permission, so "./ZOOTfront.conf" is found in the start
        // folder but cannot be run.
        folder.addRaw(QStringLiteral("ZOOTfront.conf"), "[Options]\n");
        // bad may be executed, but its first line names an interpreter that does not exist, so the
        // start fails with the system's "No such file or directory".
        QFile::setPermissions(folder.addRaw(QStringLiteral("bad"), "#!/no/such/interpreter\n"), QFile::ReadOwner | QFile::ExeOwner);
        RecordingPlatform platform(folder.path(), folder.settingsFile());
        platform.startForReal = true;
        // QFAIL marks a start that did not throw; otherwise the ZootError's description must match
        // word for word.
        try {
            startCommandLine(platform, commandLine, folder.path());
            QFAIL("the start did not fail");
        } catch (const ZootError &error) {
            QCOMPARE(error.description(), message);
        }
    }

    // A relative folder on PATH means the launcher's working folder, not the
    // application folder the program is started in; a file there that cannot
    // be run is passed by.
    void relativeSearchPathFolder()
    {
        AppFolder folder;
        QTemporaryDir here;
        for (const QString &place : {here.path(), folder.path()}) {
            const QString standIn = place + QStringLiteral("/relbin/ZOOT");
            QDir().mkpath(place + QStringLiteral("/relbin"));
            // Which one ran: the folder above its own (PATH holds no tools).
            QVERIFY(tools::writeFile(standIn, "#!/bin/sh\nbin=${0%/*}\nprintf '%s\\0' \"${bin%/*}\" > \"$ZOOT_ARGS_FILE\"\n"));
            QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QDir().mkpath(here.filePath(QStringLiteral("plain")));
        // plain comes first on PATH and holds a ZOOT that is not a program, so the search must
        // pass over it.
        QVERIFY(tools::writeFile(here.filePath(QStringLiteral("plain/ZOOT")), "not a program"));
        const QString previous = QDir::currentPath();
        const QByteArray path = qgetenv("PATH");
        QDir::setCurrent(here.path());
        // Both PATH entries are relative, and the working folder is here while the program starts
        // in folder.
        qputenv("PATH", "plain:relbin");
        RecordingPlatform platform(folder.path(), folder.settingsFile());
        platform.startForReal = true;
        startCommandLine(platform, QStringLiteral("ZOOT game.gb"), folder.path());
        // PATH and the working folder are restored before the comparison, because a failing
        // QCOMPARE returns at once and would leave them changed.
        qputenv("PATH", path);
        QDir::setCurrent(previous);
        QCOMPARE(receivedArguments(), QStringList(here.path()));
    }
};

QTEST_GUILESS_MAIN(StartCommandTest)
#include "tst_startcommand.moc"
