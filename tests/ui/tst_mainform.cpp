// SPDX-License-Identifier: MIT
#include "catalogue/ScanThreads.h"
#include "platform/NativeName.h"
#include "tests/support/AppFolder.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/StallingPlatform.h"
#include "tests/support/Twips.h"
#include "tools/DemoPalette.h"
#include "tools/DemoPictures.h"
#include "ui/FrmAboutkel/FrmAboutkel.h"
#include "ui/Look/CaptionFit.h"
#include "ui/MainForm/CommandLineBox.h"
#include "ui/MainForm/GamesList.h"
#include "ui/MainForm/MainForm.h"
#include "ui/MainForm/PressButton.h"
#include "ui/MainForm/StatusPanels.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace zoot;
using zoot::test::AppFolder;
using zoot::test::RecordingMessages;
using zoot::test::RecordingPlatform;
using zoot::test::twips;
using zoot::test::Stall;
using zoot::test::StallingPlatform;

namespace {

// A games-list line: the title padded to 45 columns, then the path.
QString line(const QString &title, const QString &file)
{
    return title + QString(45 - title.size(), u' ') + QStringLiteral("Roms/") + file;
}

// Storage held at stall's gate, under a window: the window's own reads (the
// selection's probes) are counted, starts are counted and not made, and the
// gate opens when the test is over, which waits until no scan thread is left.
class StalledPlatform : public StallingPlatform {
public:
    StalledPlatform(const QString &applicationFolder, const QString &, std::shared_ptr<Stall> stall)
        : StallingPlatform(applicationFolder, stall), stall(std::move(stall))
    {
    }
    ~StalledPlatform() override
    {
        stall->open();
        QVERIFY(QTest::qWaitFor([] { return threadsRunning() == 0; }));
    }
    QByteArray readBytes(const QString &path, qint64 offset, qint64 count) const override
    {
        ++reads;
        return StallingPlatform::readBytes(path, offset, count);
    }
    void startProcess(const QString &, const QStringList &, const QString &) override { ++starts; }

    const std::shared_ptr<Stall> stall;
    mutable std::atomic<int> reads = 0;
    int starts = 0;
};

// A launcher on a temporary application folder, with recorded messages and
// starts, on platform P.
template <typename P = RecordingPlatform>
struct Launcher {
    template <typename... Extra>
    explicit Launcher(AppFolder &folder, Extra... extra)
        : platform(folder.path(), folder.settingsFile(), extra...), window(platform, messages)
    {
    }

    // Whether the window came up; callers QVERIFY it, so that a failure
    // ends the test and not only this helper.
    [[nodiscard]] bool start()
    {
        window.load();
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    int count() const { return window.List1->count(); }
    QString line(int row) const { return window.List1->model()->index(row, 0).data().toString(); }
    QPoint centreOfLine(int row) const { return window.List1->visualRect(window.List1->model()->index(row, 0)).center(); }
    QLabel *panel(const QString &key) const { return window.StatusBar1->panel(key); }

    P platform;
    RecordingMessages messages;
    MainForm window;
};

// How much ink control's caption leaves when it is drawn at a device pixel
// ratio: the darkness of the control drawn with the caption, less without it.
qreal captionInk(QWidget *control, const QString &caption, qreal pixelRatio)
{
    const auto darkness = [&](const QString &text) {
        control->setProperty("text", text);
        QImage image(control->size() * pixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::white);
        control->render(&image);
        qreal sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                sum += (255 - qGray(image.pixel(x, y))) / 255.0;
        }
        return sum;
    };
    return darkness(caption) - darkness(QString());
}

// The contrast ratio of two colours by WCAG 2's relative luminance.
double wcagContrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb rgb) {
        const auto linear = [](int value) {
            const double v = value / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
    };
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QProgressDialog *visibleProgressWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QProgressDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Runs during the next scan, once its progress window shows.
template <typename During>
void whileScanning(QObject *context, During during)
{
    QTimer::singleShot(0, context, [during] {
        if (QTest::qWaitFor([] { return visibleProgressWindow() != nullptr; }, 10000))
            during(visibleProgressWindow());
    });
}

// Check boxes and option buttons take clicks on their indicator and caption
// only, not on the empty rest of their rectangle.
void clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The About window's version line, when open() opens it modally over window;
// it is closed again.
template <typename Open>
QString versionLineOfAboutOpenedBy(MainForm &window, Open open)
{
    QString seen;
    const QObject whileOpening;
    QTimer::singleShot(0, &whileOpening, [&] {
        if (auto *about = qobject_cast<FrmAboutkel *>(QApplication::activeModalWidget())) {
            seen = about->parentWidget() == &window ? about->Label1->text() : QString();
            about->close();
        }
    });
    open();
    return seen;
}

} // namespace

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    // Start-up lists the images in title order and selects the first; a
    // right press on the list rescans and selects nothing (a left or middle
    // press only selects, and the second press of a right double-click
    // rescans again); a rescan that fails says so and keeps the list.
    void startupAndRescans()
    {
        AppFolder folder;
        folder.addImage(QStringLiteral("c.gb"), "CHARLIE");
        folder.addImage(QStringLiteral("a.gb"), "bravo");
        folder.addImage(QStringLiteral("b.gb"), "Alpha");
        Launcher launcher(folder);
        MainForm &w = launcher.window;
        QVERIFY(launcher.start());
        QVERIFY(!visibleProgressWindow()); // a short scan shows no progress window
        QCOMPARE(w.Frame1->title(), QStringLiteral("Games [3]"));
        QCOMPARE(launcher.line(w.List1->selectedRow()), line("Alpha", "b.gb"));
        QCOMPARE(launcher.panel(kFilenamePanel)->text(), QStringLiteral("Roms/b.gb"));
        QCOMPARE(launcher.panel(kMbitsPanel)->text(), QStringLiteral("0Mbits"));
        // The first run's defaults that its command line does not show.
        QCOMPARE(w.AltCmdText->text(), QStringLiteral("SNESKey ZOOT /a"));
        QCOMPARE(w.StereoCombo->currentText(), QStringLiteral("Normal"));
        QCOMPARE(w.VolumeSlider->value(), 10);
        for (const QCheckBox *box : w.findChildren<QCheckBox *>())
            QCOMPARE(box->checkState(), Qt::Unchecked);

        folder.addImage(QStringLiteral("d.gb"), "AAA NEW");
        folder.addRaw(QStringLiteral("back.bmp"), tools::demoBitmap());
        QTest::mousePress(w.List1->viewport(), Qt::RightButton, {}, launcher.centreOfLine(2));
        QCOMPARE(launcher.count(), 4);
        QCOMPARE(launcher.line(0), line("AAA NEW", "d.gb"));
        QCOMPARE(w.List1->selectedRow(), -1);
        QCOMPARE(w.Frame1->title(), QStringLiteral("Games [3]"));
        QCOMPARE(w.BackgroundCombo->currentText(), QStringLiteral("back.bmp"));
        QCOMPARE(launcher.panel(kFilenamePanel)->text(), QStringLiteral("Roms/b.gb"));
        QTest::mousePress(w.List1->viewport(), Qt::MiddleButton, {}, launcher.centreOfLine(1));
        QCOMPARE(launcher.count(), 4);
        QVERIFY(launcher.platform.starts.isEmpty());
        const int listings = launcher.platform.listings;
        QTest::mouseDClick(w.List1->viewport(), Qt::RightButton, {}, launcher.centreOfLine(1));
        QCOMPARE(w.List1->selectedRow(), -1);
        QCOMPARE(launcher.platform.listings, listings + 2); // a scan: the Roms folder and the pictures

        QDir(folder.romsPath()).removeRecursively();
        QTest::mousePress(w.List1->viewport(), Qt::RightButton, {}, launcher.centreOfLine(0));
        QCOMPARE(launcher.messages.texts.size(), 1);
        QVERIFY(launcher.messages.texts.first().endsWith(QStringLiteral(" in ZOOTfront (Rescan)")));
        QCOMPARE(launcher.count(), 4);
    }

    // Without images the window comes up with its placeholder line, nothing
    // selected and the status bar's first texts. Without a Roms folder, and
    // with stored values that are not valid, it also says all in one report
    // and restores the valid values.
    void startupWithoutImages_data()
    {
        QTest::addColumn<bool>("romsFolder");
        QTest::newRow("empty Roms folder") << true;
        QTest::newRow("no Roms folder, invalid stored values") << false;
    }
    void startupWithoutImages()
    {
        QFETCH(bool, romsFolder);
        AppFolder folder;
        if (!romsFolder) {
            QDir(folder.romsPath()).removeRecursively();
            folder.writeOptions("VolumeSlider=loud\nCgbOption=9\nAltCmdText=kept\nStereoCheck=1\n");
        }
        Launcher launcher(folder);
        QVERIFY(launcher.start());
        QCOMPARE(launcher.count(), 1);
        QCOMPARE(launcher.line(0), QStringLiteral("No GB roms :'("));
        QCOMPARE(launcher.window.List1->selectedRow(), -1);
        QCOMPARE(launcher.window.Frame1->title(), QStringLiteral("Games"));
        QStringList panels;
        for (const QString &key : {kFilenamePanel, kMbitsPanel, kSgbPanel, kCgbPanel})
            panels.append(launcher.panel(key)->text());
        QCOMPARE(panels, (QStringList{"Filename...", "0Mbits", "SGB", "CGB"}));
        if (romsFolder) {
            QVERIFY(launcher.messages.texts.isEmpty());
            return;
        }
        QCOMPARE(launcher.messages.texts.size(), 1);
        const QStringList report = launcher.messages.texts.first().split(u'\n');
        QCOMPARE(report.size(), 3);
        QVERIFY2(report.first().contains(folder.romsPath()) && report.first().endsWith(QStringLiteral(" in ZOOTfront (Form_Load)")),
                 qPrintable(report.first()));
        QCOMPARE(report.mid(1),
                 (QStringList{"The stored value \"loud\" of VolumeSlider is not valid; 10 is used instead in ZOOTfront (Form_Load)",
                              "The stored value \"9\" of CgbOption is not valid; 0 is used instead in ZOOTfront (Form_Load)"}));
        QCOMPARE(launcher.window.VolumeSlider->value(), 10);
        QCOMPARE(launcher.window.CgbOption->checkedId(), 0);
        QCOMPARE(launcher.window.AltCmdText->text(), QStringLiteral("kept"));
        QCOMPARE(launcher.window.StereoCheck->checkState(), Qt::Checked);
    }

    // A long scan shows its progress. "Cancel" answers while reads are still
    // stuck: the images not read are listed by their file names, the caption
    // says why and how to read them, start-up goes on, and selecting a stuck
    // one does not read it again. A rescan with the right button reads them
    // and takes the hint away.
    void cancelAnswersWhileReadsAreStuck()
    {
        AppFolder folder;
        for (int i = 0; i < 40; ++i)
            folder.addImage(QStringLiteral("game%1.gb").arg(i, 2, 10, QLatin1Char('0')), "TITLED");
        auto stall = std::make_shared<Stall>();
        stall->reads = true; // every read after the first
        Launcher<StalledPlatform> launcher(folder, stall);
        QString label;
        whileScanning(&launcher.window, [&](QProgressDialog *progress) {
            label = progress->labelText();
            const QPushButton *cancel = progress->findChild<QPushButton *>();
            // A click as the window system delivers it: to the window, then its widget.
            QTest::mouseClick(progress->windowHandle(), Qt::LeftButton, {}, cancel->mapTo(progress, cancel->rect().center()));
        });
        ::alarm(60); // a Cancel that waits for the stuck reads ends the test here
        launcher.window.load();
        ::alarm(0);
        QVERIFY2(label.startsWith(QStringLiteral("Reading cartridge headers: ")) && label.endsWith(QStringLiteral(" of 40")),
                 qPrintable(label));
        QCOMPARE(launcher.count(), 40);
        const QModelIndexList unread = launcher.window.List1->model()->match(
            launcher.window.List1->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("[game"), -1, Qt::MatchStartsWith);
        QCOMPARE(unread.size(), 39);
        // "[" comes before letters: start-up has selected a stuck image.
        const QString name = launcher.line(0).mid(50);
        QCOMPARE(launcher.line(0), line(u'[' + name + u']', name));
        QCOMPARE(launcher.window.List1->selectedRow(), 0);
        QCOMPARE(launcher.panel(kFilenamePanel)->text(), QStringLiteral("Roms/") + name);
        QCOMPARE(launcher.platform.reads.load(), 0);
        QCOMPARE(launcher.window.Frame1->title(), QStringLiteral("Games [40]"));
        QCOMPARE(launcher.window.ResCombo->currentIndex(), 0); // the options are restored
        QVERIFY(launcher.messages.texts.isEmpty());
        launcher.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&launcher.window));
        QCOMPARE(launcher.window.windowTitle(),
                 QStringLiteral("brindle's ZOOTfront - titles not read, the scan was cancelled: right-click the list "
                                "to read them"));
        stall->open();
        QVERIFY(QTest::qWaitFor([] { return threadsRunning() == 0; })); // their reader slots are free again
        QTest::mousePress(launcher.window.List1->viewport(), Qt::RightButton, {}, launcher.centreOfLine(0));
        QCOMPARE(launcher.window.windowTitle(), QStringLiteral("brindle's ZOOTfront"));
        QCOMPARE(launcher.line(0), line("TITLED", "game00.gb"));
    }

    // While a rescan waits on storage, clicks and keys on the main window do
    // nothing; a request to close it cancels the scan and closes it.
    void inputDuringARescan()
    {
        AppFolder folder;
        folder.addImage(QStringLiteral("a.gb"), "A");
        auto stall = std::make_shared<Stall>();
        Launcher<StalledPlatform> launcher(folder, stall);
        QVERIFY(launcher.start());
        folder.addImage(QStringLiteral("b.gb"), "B");
        stall->reads = true; // the rescan's second read waits
        bool closedAfter = false;
        whileScanning(&launcher.window, [&](QProgressDialog *) {
            QWidget *list = launcher.window.List1->viewport();
            QTest::mousePress(launcher.window.Command2, Qt::LeftButton);
            QTest::mousePress(list, Qt::RightButton, {}, launcher.centreOfLine(0));
            QTest::mouseDClick(list, Qt::LeftButton, {}, launcher.centreOfLine(0));
            QTest::keyClick(launcher.window.List1, Qt::Key_Return);
            launcher.window.close();
            closedAfter = launcher.window.isVisible();
        });
        QTest::mousePress(launcher.window.List1->viewport(), Qt::RightButton, {}, launcher.centreOfLine(0));
        QVERIFY(closedAfter); // the close waited for the scan
        QCOMPARE(launcher.platform.starts, 0);
        QCOMPARE(stall->openedFolders(folder.romsPath()), 2); // start-up and one rescan
        QVERIFY(QTest::qWaitFor([&] { return !launcher.window.isVisible(); }, 5000));
    }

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

    // Tab follows the window's tab order; it enters a group of option buttons at
    // the selected one. The arrow keys walk a group in index order, top to
    // bottom, selecting each, and go round at both ends.
    void keyboard()
    {
        AppFolder folder;
        folder.addImage(QStringLiteral("game.gb"), "GAME");
        folder.writeOptions("CgbOption=2\nSoundOption=1\n");
        Launcher launcher(folder);
        MainForm &w = launcher.window;
        QVERIFY(launcher.start());
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.List1);
        const QList<QWidget *> expected{w.Command2,          w.AltCmdCheck,     w.AltCmdText,      w.Command1,
                                        w.NoCRCCheck,        w.CgbOption->button(2), w.SoundOption->button(1),
                                        w.VolumeSlider,      w.VolumeCheck,     w.StereoCombo,     w.StereoCheck,
                                        w.BackgroundCombo,   w.BackgroundCheck, w.ResCombo,        w.TwoPlayersCheck, w.List1};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // "Super GameBoy" comes late in the tab order: the group is passed by.
        w.CgbOption->button(3)->click();
        w.NoCRCCheck->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.SoundOption->button(1));

        // From each group's first button: the button selected after each key.
        const QList<std::tuple<QButtonGroup *, QList<Qt::Key>, QList<int>>> walks{
            {w.CgbOption,
             {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up},
             {1, 2, 3, 0, 3, 2, 1}},
            {w.SoundOption, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}, {1, 0, 1, 0}}};
        for (const auto &[group, keys, selected] : walks) {
            group->button(0)->click();
            group->button(0)->setFocus(Qt::TabFocusReason);
            for (qsizetype i = 0; i < keys.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), keys.at(i));
                QCOMPARE(group->checkedId(), selected.at(i));
                QCOMPARE(QApplication::focusWidget(), group->button(selected.at(i)));
            }
        }

        // "Play" answers the mouse only; a click on "?", or Enter or Space on
        // it when it has the focus, opens the About window modally.
        w.Command2->setFocus();
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(w.Command2, key);
        QVERIFY(launcher.platform.starts.isEmpty());
        for (Qt::Key key : {Qt::Key_unknown, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            w.Command1->setFocus();
            const QString version = versionLineOfAboutOpenedBy(w, [&] {
                if (key == Qt::Key_unknown)
                    QTest::mouseClick(w.Command1, Qt::LeftButton);
                else
                    QTest::keyClick(w.Command1, key);
            });
            QCOMPARE(version, QStringLiteral("ZOOTfront v" ZOOT_BUILD_VERSION));
        }
    }

    // The window as it is built, before start-up.
    void layout()
    {
        AppFolder folder;
        Launcher launcher(folder);
        MainForm &w = launcher.window;
        QCOMPARE(w.size(), twips(0, 0, 5772, 5664).size());
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowIcon().availableSizes().contains(QSize(32, 32)));
        QCOMPARE(w.Frame1->geometry(), twips(120, 120, 2412, 4692));
        QCOMPARE(w.List1->geometry(), twips(120, 240, 2172, 4272));
        QCOMPARE(w.Command2->geometry(), twips(3120, 4920, 2532, 372));
        QCOMPARE(w.Command1->geometry(), twips(2640, 4920, 372, 372));
        QCOMPARE(w.StatusBar1->geometry(), twips(0, 5412, 5772, 252));
        QCOMPARE(w.StatusBar1->panel(kFilenamePanel)->geometry(), twips(0, 0, 4050, 252));
        QCOMPARE(w.CgbOption->button(3)->geometry(), twips(120, 960, 1452, 252));
        QCOMPARE(w.VolumeSlider->geometry(), twips(960, 720, 1932, 252));
        QCOMPARE(w.VolumeSlider->maximum(), 15);
        QVERIFY(QFontInfo(w.List1->font()).fixedPitch());
        // Option buttons stand top to bottom in index order.
        for (int i = 1; i < 4; ++i)
            QVERIFY(w.CgbOption->button(i)->y() > w.CgbOption->button(i - 1)->y());
        QVERIFY(w.SoundOption->button(1)->y() > w.SoundOption->button(0)->y());
        QStringList resolutions;
        for (int i = 0; i < w.ResCombo->count(); ++i)
            resolutions.append(w.ResCombo->itemText(i));
        QCOMPARE(resolutions, (QStringList{"320x200 with title", "320x200 w/o title", "360x144 full screen",
                                           "180x144 full screen", "256x200 with title", "256x200 w/o title"}));
        QCOMPARE(w.ResCombo->currentIndex(), -1);
    }

    // Every caption of both windows is whole in its design box and clear of
    // its neighbours: in the windows' own face, and in the face a machine without
    // it falls back to, where every text of a window (captions, lists, the
    // text box, the status bar) shrinks by one factor. A face the font
    // database lists but whose file cannot be read (truncated since, or
    // readable by root only) is drawn in a fallback too.
    void everyCaptionFits_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("face");
        for (const bool about : {false, true}) {
            const char *window = about ? "About" : "main";
            QTest::addRow("%s, design face", window) << about << QString();
            QTest::addRow("%s, a face not installed", window) << about << QStringLiteral("No Such Face");
            QTest::addRow("%s, a listed face that cannot be read", window) << about << QStringLiteral("MS Sans Serif");
        }
    }
    void everyCaptionFits()
    {
        QFETCH(bool, about);
        QFETCH(QString, face);
        QTemporaryDir fonts;
        if (face == QLatin1String("MS Sans Serif")) {
            const QString unreadable = fonts.filePath(QStringLiteral("unreadable.ttf"));
            QVERIFY(QFile::copy(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"), unreadable));
            QVERIFY(QFontDatabase::addApplicationFont(unreadable) >= 0);
            QVERIFY(QFontDatabase::families().contains(face));
            QVERIFY(QFile::resize(unreadable, 0));
        }
        AppFolder folder;
        Launcher launcher(folder);
        FrmAboutkel aboutWindow(launcher.platform, nullptr);
        QWidget *window = about ? static_cast<QWidget *>(&aboutWindow) : &launcher.window;
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.append(window);
        QList<qreal> designSizes;
        for (QWidget *widget : std::as_const(widgets)) {
            designSizes.append(widget->font().pointSizeF());
            if (!face.isEmpty() && (widget == window || widget->testAttribute(Qt::WA_SetFont))) {
                QFont font = widget->font();
                font.setFamily(face);
                widget->setFont(font);
            }
        }
        fitCaptions(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSet<int> scales;
        int captioned = 0;
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            scales.insert(qRound(widgets.at(i)->font().pointSizeF() / designSizes.at(i) * 100));
            if (const std::optional<Caption> caption = captionOf(widgets.at(i)); caption && !caption->text.isEmpty()) {
                ++captioned;
                QVERIFY2(captionFits(widgets.at(i)), qPrintable(widgets.at(i)->objectName() + u' ' + caption->text));
            }
        }
        QVERIFY(captioned >= (about ? 6 : 20)); // frames, labels, check boxes, options, buttons, panels
        QCOMPARE(scales.size(), 1);
        // The main window's captions do not fit the fallback unshrunk.
        if (face.isEmpty() || !about)
            QCOMPARE(*scales.begin() < 100, !face.isEmpty());
    }

    // Bold captions have bold strokes at every scale: "Play" and the About
    // window's version line, drawn by their controls, leave clearly more ink
    // than in the same font at normal weight.
    void boldCaptionsAreBold()
    {
        AppFolder folder;
        Launcher launcher(folder);
        FrmAboutkel about(launcher.platform, nullptr);
        for (QWidget *control : {static_cast<QWidget *>(launcher.window.Command2), static_cast<QWidget *>(about.Label1)}) {
            const QString caption = control->property("text").toString();
            const QFont bold = control->font();
            QFont regular = bold;
            regular.setBold(false);
            for (const qreal pixelRatio : {1.0, 2.0}) {
                control->setFont(bold);
                const qreal boldInk = captionInk(control, caption, pixelRatio);
                control->setFont(regular);
                const qreal ratio = boldInk / captionInk(control, caption, pixelRatio);
                QVERIFY2(ratio > 1.3, qPrintable(QStringLiteral("%1 at %2: %3").arg(caption).arg(pixelRatio).arg(ratio)));
            }
        }
    }

    // The sound choice switches the sound controls, which keep their values.
    // In a light and a dark palette, the text of a lit status panel stands
    // out from the same text unlit by at least 3:1, compared at the pixel
    // where the lit text is inked most strongly; and the disabled volume
    // slider shows none of the accent colour that the enabled one shows;
    // also when the desktop's palette changes while the window is open.
    void disabledControlsLookDisabled_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("changed"); // given after start-up
        QTest::newRow("light") << QApplication::style()->standardPalette() << false;
        QTest::newRow("dark") << tools::darkPalette() << false;
        QTest::newRow("dark, changed to") << tools::darkPalette() << true;
    }
    void disabledControlsLookDisabled()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, changed);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        if (!changed)
            QApplication::setPalette(palette);
        AppFolder folder;
        folder.addImage(QStringLiteral("both.gb"), "A BOTH", 0x80, 0x03);
        folder.addImage(QStringLiteral("plain.gb"), "B PLAIN");
        folder.writeOptions("SoundOption=1\n");
        Launcher launcher(folder);
        QVERIFY(launcher.start());
        if (changed) {
            QApplication::setPalette(palette);
            QCoreApplication::processEvents();
        }
        MainForm &w = launcher.window;
        for (const QString &key : {kSgbPanel, kCgbPanel}) {
            w.List1->selectRow(0);
            const QImage lit = launcher.panel(key)->grab().toImage();
            w.List1->selectRow(1);
            const QImage unlit = launcher.panel(key)->grab().toImage();
            const QRgb background = lit.pixel(lit.width() - 4, lit.height() / 2);
            QPoint ink;
            for (int y = 0; y < lit.height(); ++y) {
                for (int x = 0; x < lit.width(); ++x) {
                    if (wcagContrast(lit.pixel(x, y), background) > wcagContrast(lit.pixel(ink), background))
                        ink = QPoint(x, y);
                }
            }
            const double contrast = wcagContrast(lit.pixel(ink), unlit.pixel(ink));
            QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(key).arg(contrast)));
        }
        const auto accentPixels = [&] {
            const QImage slider = w.VolumeSlider->grab().toImage();
            int accent = 0;
            for (int y = 0; y < slider.height(); ++y) {
                for (int x = 0; x < slider.width(); ++x)
                    accent += QColor(slider.pixel(x, y)).hsvSaturation() > 100;
            }
            return accent;
        };
        const QList<QWidget *> sound{w.VolumeCheck, w.VolumeSlider, w.StereoCheck, w.StereoCombo};
        const auto soundEnabled = [&](bool enabled) {
            return std::all_of(sound.begin(), sound.end(), [&](QWidget *control) { return control->isEnabled() == enabled; });
        };
        QVERIFY(soundEnabled(true));
        QVERIFY(accentPixels() > 0);
        clickButton(w.SoundOption->button(0));
        QVERIFY(soundEnabled(false));
        QCOMPARE(accentPixels(), 0);
        w.VolumeCheck->setCheckState(Qt::Checked);
        clickButton(w.SoundOption->button(1));
        QVERIFY(soundEnabled(true));
        QCOMPARE(w.VolumeCheck->checkState(), Qt::Checked);
    }

    // More than 2,000 images are listed, read, gathered and sorted off the
    // GUI thread: a posted event and a zero timer are handled while the
    // listing is held at the gate, which only they open, and the catalogue is
    // made while the GUI thread waits in the last of them. Moving through the
    // list then reads two header bytes per step and lists nothing.
    void largeFolderLeavesTheWindowAnswering()
    {
        AppFolder folder;
        for (int i = 0; i < 2100; ++i)
            folder.addImage(QStringLiteral("g%1.gb").arg(i, 4, 10, QLatin1Char('0')),
                            QByteArray("GAME ") + QByteArray::number(2099 - i).rightJustified(4, '0'), i % 2 ? 0x80 : 0x00);
        auto stall = std::make_shared<Stall>();
        stall->listing = true;
        Launcher<StalledPlatform> launcher(folder, stall);
        ::alarm(60); // a GUI thread that lists or gathers itself waits at the gate forever: it ends the test here
        auto scan = std::make_unique<RomsScan>(launcher.platform);
        const RomsScan *started = scan.get();
        int handled = 0;
        bool heldEachTime = true;
        const auto handle = [&] {
            heldEachTime = QTest::qWaitFor([&] { return stall->stuck() == 1; }) && heldEachTime;
            if (++handled < 2)
                return;
            stall->open();
            started->wait();
        };
        QMetaObject::invokeMethod(&launcher.window, handle, Qt::QueuedConnection);
        QTimer zero;
        zero.setSingleShot(true);
        zero.callOnTimeout(handle);
        zero.start(0);
        launcher.window.load(std::move(scan));
        ::alarm(0);
        QVERIFY(heldEachTime);
        QCOMPARE(launcher.count(), 2100);
        QCOMPARE(launcher.line(0), line("GAME 0000", "g2099.gb"));
        QCOMPARE(launcher.line(2099), line("GAME 2099", "g0000.gb"));

        launcher.window.List1->setFocus();
        const int reads = launcher.platform.reads;
        for (int step = 0; step < 10; ++step)
            QTest::keyClick(launcher.window.List1, Qt::Key_Down);
        QCOMPARE(launcher.window.List1->selectedRow(), 10);
        QCOMPARE(launcher.platform.reads - reads, 20);
        QCOMPARE(stall->openedFolders(folder.romsPath()), 1);
    }
};

QTEST_MAIN(MainFormTest)
#include "tst_mainform.moc"
