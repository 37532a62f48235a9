// SPDX-License-Identifier: MIT
#include "platform/NativeName.h"
#include "tests/ui/MainFormFixture.h"
#include "tools/DemoPictures.h"
#include "ui/MainForm/CommandLineBox.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

using namespace zoot;
using namespace zoot::test;

class MainFormLaunchTest : public QObject {
    Q_OBJECT

private slots:
    // Each line, selected at start-up, by the mouse or by the keys, shows its
    // file's path and flags in the status bar, and starts its own file, byte
    // for byte, with the picture's, on a double-click, Enter or Return: names
    // that look alike or are not UTF-8 each list under their own title. A
    // file too short for the probes shows neither flag, and no message.
    // Assistive technology reads every line, the panels and the controls.
    void everyLineShowsAndStartsItsOwnFile()
    {
        AppFolder folder;
        const QByteArray roms = QFile::encodeName(folder.romsPath()) + '/';
        folder.addRaw(QStringLiteral("Roms/short file.gb"), QByteArray(0x140, 'x'));
        folder.addImage(decodeNative("\xEF\xBB\xBF.gb"), QByteArray());
        folder.addImage(decodeNative("\xEF\xBB\xBF" "bom.gb"), "A BOTH", 0x80, 0x03);
        folder.addImage(QStringLiteral("bom.gb"), "B PLAIN");
        folder.addImage(decodeNative("caf\xE9.gb"), "C COLOUR ONLY", 0xC0);
        folder.addRaw(decodeNative("f\xE9.bmp"), "BM");
        folder.writeOptions("BackgroundCheck=1\n");
        Launcher launcher(folder);
        QVERIFY(launcher.start());
        GamesList *list = launcher.window.List1;
        const QList<QByteArray> files{"short file.gb", "\xEF\xBB\xBF.gb", "\xEF\xBB\xBF" "bom.gb", "bom.gb", "caf\xE9.gb"};
        const QStringList panels{"Roms/short file.gb", "Roms/\uFEFF.gb", "Roms/\uFEFFbom.gb", "Roms/bom.gb", "Roms/caf\uFFFD.gb"};
        const QList<bool> colour{false, false, true, false, true};
        const QList<bool> super{false, false, true, false, false};
        QCOMPARE(launcher.panel(kFilenamePanel)->textFormat(), Qt::PlainText); // names are not markup
        for (int row = 0; row < files.size(); ++row) {
            if (row == 1) // a real double-click: the first press selects, the second is the double-click
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, launcher.centreOfLine(1));
            else if (row > 1)
                QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(launcher.panel(kFilenamePanel)->text(), panels.at(row));
            QCOMPARE(launcher.panel(kCgbPanel)->isEnabled(), colour.at(row));
            QCOMPARE(launcher.panel(kSgbPanel)->isEnabled(), super.at(row));
            if (row == 1)
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, launcher.centreOfLine(1));
            else
                QTest::keyClick(list, row % 2 ? Qt::Key_Enter : Qt::Key_Return);
            QCOMPARE(launcher.platform.starts.size(), row + 1);
            const RecordingPlatform::Start start = launcher.platform.starts.last();
            QCOMPARE(start.program, QStringLiteral("ZOOT"));
            QCOMPARE(encodeNative(start.arguments.first()), roms + files.at(row));
            QCOMPARE(start.arguments.mid(1, 5), (QStringList{"-sound", "0", "-video", "0", "-bg"}));
            QCOMPARE(encodeNative(start.arguments.last()), QFile::encodeName(folder.path()) + "/f\xE9.bmp");
            QCOMPARE(start.workingFolder, folder.path());
        }
        QVERIFY2(launcher.messages.texts.isEmpty(), qPrintable(launcher.messages.texts.join(u'|')));

        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Games"));
        QStringList lines;
        for (int i = 0; i < read->childCount(); ++i) {
            if (QAccessibleInterface *child = read->child(i); child && child->role() == QAccessible::ListItem)
                lines.append(child->text(QAccessible::Name));
        }
        QCOMPARE(lines, (QStringList{line("[short file.gb]", "short file.gb"), line(QStringLiteral("[\uFEFF.gb]"), QStringLiteral("\uFEFF.gb")),
                                     line("A BOTH", QStringLiteral("\uFEFFbom.gb")), line("B PLAIN", "bom.gb"),
                                     line("C COLOUR ONLY", "caf\uFFFD.gb")}));
        const auto accessible = [](QObject *object) { return QAccessible::queryAccessibleInterface(object); };
        QCOMPARE(accessible(launcher.panel(kFilenamePanel))->text(QAccessible::Name), panels.last());
        QVERIFY(!accessible(launcher.panel(kCgbPanel))->state().disabled);
        QVERIFY(accessible(launcher.panel(kSgbPanel))->state().disabled);
        QCOMPARE(accessible(launcher.window.VolumeSlider)->text(QAccessible::Name), QStringLiteral("Volume level"));
    }

    // "Play" is drawn sunk while a mouse button holds it, and launches once,
    // on the press, with the options shown, which it saves. When the press
    // opens a modal box, which takes the release, the button does not stay
    // down.
    void playShowsItsPress()
    {
        AppFolder folder;
        const QString game = folder.addImage(QStringLiteral("game.gb"), "GAME");
        Launcher launcher(folder);
        QVERIFY(launcher.start());
        MainForm &w = launcher.window;
        w.ResCombo->setCurrentIndex(4);
        clickButton(w.NoCRCCheck);
        QWindow *window = w.windowHandle();
        const QPoint play = w.Command2->mapTo(&w, w.Command2->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, play);
        QVERIFY(w.Command2->isDown());
        QCOMPARE(launcher.platform.starts.size(), 1);
        QCOMPARE(launcher.platform.starts.last().arguments, (QStringList{game, "-nocrc", "-sound", "0", "-video", "4"}));
        QCOMPARE(folder.savedOption("ResCombo"), QStringLiteral("4"));
        QCOMPARE(folder.savedOption("NoCRCCheck"), QStringLiteral("1"));
        QTest::mouseRelease(window, Qt::LeftButton, {}, play);
        QVERIFY(!w.Command2->isDown());
        QCOMPARE(launcher.platform.starts.size(), 1);
        QVERIFY(launcher.messages.texts.isEmpty());

        QDialog box(&w);
        connect(w.Command2, &PressButton::mousePressed, &box, &QDialog::exec);
        bool downUnderTheBox = true;
        QTimer::singleShot(0, &box, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            downUnderTheBox = w.Command2->isDown();
            QTest::mouseRelease(box.windowHandle(), Qt::LeftButton, {}, box.rect().center());
            box.close();
        });
        QTest::mousePress(window, Qt::LeftButton, {}, play);
        QVERIFY(!downUnderTheBox);
        QVERIFY(!w.Command2->isDown());
        QCOMPARE(launcher.platform.starts.size(), 2);
    }

    // Any button but the left one on "Play" shows the command line and starts
    // nothing; the options are saved all the same. A hand-edited file can
    // store 2, grayed: the boxes show it, a grayed box adds no flag, and 2 is
    // saved again; an other command is kept whole, however long. With "Use
    // other:" checked and nothing in its box, the left button starts nothing
    // either (the image would be the program) and says why.
    void otherButtonsShowTheCommandLine()
    {
        AppFolder folder;
        const QString game = folder.addImage(QStringLiteral("game.gb"), "GAME");
        folder.addRaw(QStringLiteral("back.bmp"), tools::demoBitmap());
        const QStringList boxes{"VolumeCheck", "StereoCheck", "BackgroundCheck", "NoCRCCheck", "TwoPlayersCheck", "AltCmdCheck"};
        const QString command = QStringLiteral("emu ") + QString(40000, u'x');
        QByteArray stored = "SoundOption=1\nAltCmdText=" + command.toLatin1() + "\n";
        for (const QString &box : boxes)
            stored += box.toLatin1() + "=2\n";
        folder.writeOptions(stored);
        Launcher launcher(folder);
        QVERIFY(launcher.start());
        QCOMPARE(launcher.window.AltCmdText->text(), command);
        for (const QString &box : boxes)
            QCOMPARE(launcher.window.findChild<QCheckBox *>(box)->checkState(), Qt::PartiallyChecked);
        QTest::mousePress(launcher.window.Command2, Qt::RightButton);
        for (const QString &box : boxes)
            QCOMPARE(folder.savedOption(box), QStringLiteral("2"));
        QCOMPARE(folder.savedOption("AltCmdText"), command);

        launcher.window.AltCmdText->setText(QStringLiteral("myemu --fast"));
        clickButton(launcher.window.AltCmdCheck);
        QTest::mousePress(launcher.window.Command2, Qt::MiddleButton);
        QCOMPARE(launcher.messages.commandLines, (QStringList{QStringLiteral("ZOOT %1 -sound 1 -video 0").arg(game),
                                                              QStringLiteral("myemu --fast %1 -sound 1 -video 0").arg(game)}));
        QCOMPARE(folder.savedOption("AltCmdText"), QStringLiteral("myemu --fast"));
        launcher.window.AltCmdText->setText(QStringLiteral("   "));
        QTest::mousePress(launcher.window.Command2, Qt::LeftButton);
        QVERIFY(launcher.platform.starts.isEmpty());
        QCOMPARE(launcher.messages.texts.size(), 1);
        QVERIFY(launcher.messages.texts.first().startsWith(QStringLiteral("The other command is empty")));
        QCOMPARE(folder.savedOption("AltCmdCheck"), QStringLiteral("1"));
        QCOMPARE(folder.savedOption("AltCmdText"), QStringLiteral("   "));
    }

    // The command-line box shows a command line whole, without scroll bars.
    // Its lines end between the words the command line starts as, except in
    // a name longer than a line, which is cut after its folders' "/". Copying
    // gives the command line itself, without the line ends.
    void commandLineBoxShowsItWhole()
    {
        const QString name = QString(200, u'x') + QStringLiteral(".gb");
        const QString longLine = QStringLiteral("ZOOT \"/home/someone/Game Boy/Roms/%1\" -sgb -nocrc -sound 1 -volume 7"
                                                " -stereo 2 -video 3 -bg \"/home/someone/Game Boy/pictures of stars.bmp\" -2p")
                                     .arg(name);
        const QString otherCommand = QStringLiteral("SNESKey ZOOT /a \"/home/someone/Game Boy/Roms/Racer and the speedy cars.gb\""
                                                    " -sound 0 -video 0");
        for (const QString &commandLine : {otherCommand, longLine}) {
            CommandLineBox box(QStringLiteral("ZOOTfront"), commandLine, nullptr);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QTextEdit *text = box.text;
            QVERIFY(!text->verticalScrollBar()->isVisible() && !text->horizontalScrollBar()->isVisible());
            QStringList lines;
            qsizetype lineEnd = 0;
            for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
                lines.append(block.text());
                QTextCursor end(block);
                end.movePosition(QTextCursor::EndOfBlock);
                const QRect endRect = text->cursorRect(end);
                QVERIFY2(endRect.left() < text->viewport()->width() && endRect.bottom() < text->viewport()->height(),
                         qPrintable(block.text()));
                lineEnd += block.text().size();
                const bool betweenWords = QProcess::splitCommand(commandLine.left(lineEnd))
                                              + QProcess::splitCommand(commandLine.mid(lineEnd))
                                          == QProcess::splitCommand(commandLine);
                QVERIFY2(betweenWords || block.text().startsWith(u'x') || block.text().endsWith(QStringLiteral("Roms/")),
                         qPrintable(block.text()));
            }
            QCOMPARE(lines.join(QString()), commandLine);
            QVERIFY(lines.size() > 1);
            text->selectAll();
            text->copy();
            QCOMPARE(QGuiApplication::clipboard()->text(), commandLine);
            if (commandLine != longLine)
                continue;
            // The name starts a line after its last "/", and fills each line
            // it runs on: one more x would not fit.
            const QString shown = text->toPlainText();
            QVERIFY(shown.contains(QStringLiteral("\n\"/home/someone/Game Boy/Roms/\nxxx")));
            const qreal textWidth = text->viewport()->width() - 2 * text->document()->documentMargin();
            const QStringList nameLines = lines.filter(QRegularExpression(QStringLiteral("^x+$")));
            QVERIFY(nameLines.size() >= 2);
            for (const QString &line : nameLines)
                QVERIFY(QFontMetricsF(text->font(), text).horizontalAdvance(line + u'x') > textWidth);
            // A part copies without the line end shown in it.
            QTextCursor twoLines(text->document());
            twoLines.setPosition(shown.indexOf(QStringLiteral("Roms/")) + 7, QTextCursor::KeepAnchor);
            text->setTextCursor(twoLines);
            text->copy();
            QCOMPARE(QGuiApplication::clipboard()->text(), longLine.left(longLine.indexOf(QStringLiteral("Roms/")) + 6));
        }
    }

    // A launch goes on through its problems and shows them in the order they
    // happen: an image gone since the scan, options that cannot be saved (a
    // file stands where the settings folder belongs), a start that fails.
    // Settings that cannot be read (a folder stands where the file belongs)
    // are reported once, at start-up, and a launch does not save the
    // defaults shown over them.
    void launchProblemsAreShownInOrder()
    {
        for (const bool unreadable : {false, true}) {
            AppFolder folder;
            folder.addImage(QStringLiteral("game.gb"), "GAME");
            if (unreadable)
                QVERIFY(QDir().mkpath(folder.settingsFile()));
            else
                folder.addRaw(QStringLiteral("config"), "a file where the settings folder belongs");
            Launcher launcher(folder);
            launcher.platform.startFailure = QStringLiteral("Cannot start \"ZOOT\": it was not found on the search path (PATH).");
            QVERIFY(launcher.start());
            QCOMPARE(launcher.messages.texts.size(), unreadable ? 1 : 0); // no settings folder: the defaults, and nothing to say
            launcher.messages.texts.clear();
            QVERIFY(QFile::remove(folder.romsPath() + QStringLiteral("/game.gb")));
            QTest::mousePress(launcher.window.Command2, Qt::LeftButton);
            const QStringList shown = launcher.messages.texts;
            QCOMPARE(shown.size(), unreadable ? 2 : 3);
            QCOMPARE(shown.first(), QStringLiteral("Error in ShortName\n\nDon't rename romsets during Pwk operations !"));
            QVERIFY2(unreadable || shown.at(1).contains(folder.settingsFile()), qPrintable(shown.at(1)));
            QCOMPARE(shown.last(), *launcher.platform.startFailure);
            QCOMPARE(launcher.platform.starts.size(), 1);
        }
    }
};

QTEST_MAIN(MainFormLaunchTest)
#include "tst_mainform_launch.moc"
