// SPDX-License-Identifier: MIT
#include "catalogue/ScanThreads.h"
#include "tests/support/StallingPlatform.h"
#include "tests/ui/MainFormFixture.h"
#include "tools/DemoPictures.h"

#include <QProgressDialog>
#include <QPushButton>

using namespace zoot;
using namespace zoot::test;

namespace {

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

} // namespace

class MainFormScanTest : public QObject {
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
        launcher.window.load(); // a Cancel that waits for the stuck reads ends on Qt Test's timeout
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
        // Whole in a title bar over the window, which shows about 45 characters.
        QCOMPARE(launcher.window.windowTitle(), QStringLiteral("brindle's ZOOTfront - right-click for titles"));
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
        // A GUI thread that lists or gathers itself waits at the gate until Qt Test's timeout.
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

QTEST_MAIN(MainFormScanTest)
#include "tst_mainform_scan.moc"
