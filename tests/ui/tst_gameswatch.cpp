// SPDX-License-Identifier: MIT
#include "catalogue/CatalogueWatch.h"
#include "catalogue/RomsScan.h"
#include "tests/ui/MainFormFixture.h"
#include "tools/DemoPictures.h"

#include <thread>

#include <sched.h>
#include <sys/mount.h>

using namespace zoot;
using namespace zoot::test;

namespace {

// Changes reach the window through the system's notifications and a pause
// for the burst to end: a second or so, far longer under the sanitizers.
constexpr int kShownWithinMs = 20000;

QStringList lines(const Launcher<> &launcher)
{
    QStringList all;
    for (int row = 0; row < launcher.count(); ++row)
        all.append(launcher.line(row));
    return all;
}

// The lines a fresh scan gives: what the watched list must come to.
QStringList scannedLines(const Platform &platform)
{
    QStringList all;
    for (const CatalogueEntry &entry : scanRoms(platform).games)
        all.append(entry.line);
    return all;
}

QString selectedLine(const Launcher<> &launcher)
{
    const int row = launcher.window.List1->selectedRow();
    return row < 0 ? QString() : launcher.line(row);
}

void removeFile(const AppFolder &folder, const QString &relativePath)
{
    QVERIFY(QFile::remove(QDir(folder.path()).filePath(relativePath)));
}

} // namespace

class GamesWatchTest : public QObject {
    Q_OBJECT

private slots:
    // Images added, renamed, replaced in place and removed while the window is
    // open: the list becomes what a fresh scan gives, "Games [N]" follows it,
    // the selected game stays selected with its status bar, and nothing else
    // happens: no message, no launch, no progress window, no options saved.
    void imagesAddedRenamedReplacedRemoved()
    {
        AppFolder folder;
        folder.addImage(QStringLiteral("b.gb"), "BRAVO");
        folder.addImage(QStringLiteral("c.gb"), "CHARLIE");
        Launcher launcher(folder);
        MainForm &w = launcher.window;
        QVERIFY(launcher.start());
        w.List1->selectRow(1);
        QCOMPARE(selectedLine(launcher), line("CHARLIE", "c.gb"));
        const QByteArray settings = folder.settingsText();

        folder.addImage(QStringLiteral("a.GBC"), "ALPHA");
        QTRY_COMPARE_WITH_TIMEOUT(lines(launcher),
                                  QStringList({line("ALPHA", "a.GBC"), line("BRAVO", "b.gb"), line("CHARLIE", "c.gb")}),
                                  kShownWithinMs);
        QCOMPARE(w.Frame1->title(), QStringLiteral("Games [3]"));
        QCOMPARE(selectedLine(launcher), line("CHARLIE", "c.gb"));

        QVERIFY(QFile::rename(folder.romsPath() + QStringLiteral("/b.gb"), folder.romsPath() + QStringLiteral("/d.gb")));
        QTRY_COMPARE_WITH_TIMEOUT(lines(launcher),
                                  QStringList({line("ALPHA", "a.GBC"), line("BRAVO", "d.gb"), line("CHARLIE", "c.gb")}),
                                  kShownWithinMs);

        // The selected image replaced in place: by a colour one under the same
        // title, then under another title.
        QVERIFY(!launcher.panel(kCgbPanel)->isEnabled());
        folder.addImage(QStringLiteral("c.gb"), "CHARLIE", 0x80);
        QTRY_VERIFY_WITH_TIMEOUT(launcher.panel(kCgbPanel)->isEnabled(), kShownWithinMs);
        folder.addImage(QStringLiteral("c.gb"), "ABLE", 0x80);
        QTRY_COMPARE_WITH_TIMEOUT(lines(launcher),
                                  QStringList({line("ABLE", "c.gb"), line("ALPHA", "a.GBC"), line("BRAVO", "d.gb")}),
                                  kShownWithinMs);
        QCOMPARE(selectedLine(launcher), line("ABLE", "c.gb"));
        QVERIFY(launcher.panel(kCgbPanel)->isEnabled());

        // Files that are no image, hidden or not, change nothing.
        folder.addRaw(QStringLiteral("Roms/notes.txt"), "x");
        folder.addImage(QStringLiteral(".hidden.gb"), "HIDDEN");
        removeFile(folder, QStringLiteral("Roms/a.GBC"));
        QTRY_COMPARE_WITH_TIMEOUT(lines(launcher), QStringList({line("ABLE", "c.gb"), line("BRAVO", "d.gb")}),
                                  kShownWithinMs);
        QCOMPARE(w.Frame1->title(), QStringLiteral("Games [2]"));
        QCOMPARE(lines(launcher), scannedLines(launcher.platform));

        QVERIFY(launcher.messages.texts.isEmpty());
        QVERIFY(launcher.platform.starts.isEmpty());
        QCOMPARE(folder.settingsText(), settings);
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(window == &w || !window->isVisible(), qPrintable(window->metaObject()->className()));
    }

    // A file is listed as soon as it is there, by its name while its header
    // is not written yet, and read again when the rest comes; a selected file
    // that goes leaves the line now at its place selected, or the last.
    void fileWrittenInStepsAndSelectedFileRemoved()
    {
        AppFolder folder;
        folder.addImage(QStringLiteral("a.gb"), "ALPHA");
        folder.addImage(QStringLiteral("m.gb"), "MIKE");
        folder.addImage(QStringLiteral("z.gb"), "ZULU");
        Launcher launcher(folder);
        MainForm &w = launcher.window;
        QVERIFY(launcher.start());

        tools::CartridgeRecipe golf;
        golf.title = "GOLF";
        golf.size = 512;
        const QByteArray image = tools::makeCartridge(golf);
        QFile file(folder.romsPath() + QStringLiteral("/g.gb"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(image.left(0x100)) == 0x100 && file.flush());
        QTRY_COMPARE_WITH_TIMEOUT(launcher.count(), 4, kShownWithinMs);
        QVERIFY(lines(launcher).contains(line("[g.gb]", "g.gb")));
        QVERIFY(file.write(image.mid(0x100)) == image.size() - 0x100);
        file.close();
        QTRY_COMPARE_WITH_TIMEOUT(lines(launcher),
                                  QStringList({line("ALPHA", "a.gb"), line("GOLF", "g.gb"), line("MIKE", "m.gb"),
                                               line("ZULU", "z.gb")}),
                                  kShownWithinMs);

        w.List1->selectRow(2);
        removeFile(folder, QStringLiteral("Roms/m.gb"));
        QTRY_COMPARE_WITH_TIMEOUT(launcher.count(), 3, kShownWithinMs);
        QCOMPARE(selectedLine(launcher), line("ZULU", "z.gb"));
        QCOMPARE(launcher.panel(kFilenamePanel)->text(), QStringLiteral("Roms/z.gb"));
        removeFile(folder, QStringLiteral("Roms/z.gb"));
        QTRY_COMPARE_WITH_TIMEOUT(launcher.count(), 2, kShownWithinMs);
        QCOMPARE(selectedLine(launcher), line("GOLF", "g.gb"));
        QCOMPARE(launcher.panel(kFilenamePanel)->text(), QStringLiteral("Roms/g.gb"));
    }

    // A thousand images copied in at once make a few updates, not a thousand,
    // and the list ends as a fresh scan gives it; the view keeps the line at
    // its top.
    void burstOfImages()
    {
        AppFolder folder;
        for (int i = 0; i < 200; ++i)
            folder.addImage(QStringLiteral("old%1.gb").arg(i, 3, 10, QLatin1Char('0')), QByteArray("M OLD ") + QByteArray::number(i));
        Launcher launcher(folder);
        MainForm &w = launcher.window;
        QVERIFY(launcher.start());
        w.List1->scrollTo(w.List1->model()->index(100, 0), QAbstractItemView::PositionAtTop);
        const QString top = w.List1->indexAt(QPoint(0, 0)).data().toString();
        const auto *watch = w.findChild<CatalogueWatch *>();
        const int updates = watch->updates();

        // Copied by another thread, as by another program, a file every
        // half millisecond or more, while the window takes its events: at most
        // one update a second, and one when the copy ends.
        QElapsedTimer copying;
        copying.start();
        qint64 copyMs = 0;
        std::jthread copy([&] {
            for (int i = 0; i < 1000; ++i) {
                folder.addImage(QStringLiteral("new%1.gb").arg(i), QByteArray(i % 2 ? "A NEW " : "Z NEW ") + QByteArray::number(i));
                QThread::usleep(500);
            }
            copyMs = copying.elapsed();
        });
        QTRY_COMPARE_WITH_TIMEOUT(launcher.count(), 1200, kShownWithinMs);
        copy.join();
        QCOMPARE(lines(launcher), scannedLines(launcher.platform));
        const int made = watch->updates() - updates;
        QVERIFY2(made <= copyMs / 1000 + 2, qPrintable(QStringLiteral("%1 updates in %2 ms").arg(made).arg(copyMs)));
        QCOMPARE(w.List1->indexAt(QPoint(0, 0)).data().toString(), top);
        QCOMPARE(w.Frame1->title(), QStringLiteral("Games [1200]"));
    }

    // Games copied into an empty folder replace its placeholder line, the
    // first selected, as at start-up; the folder emptied, removed or put back,
    // or replaced by another, the list follows it, without a message.
    void romsFolderEmptiedRemovedAndRestored()
    {
        AppFolder folder;
        Launcher launcher(folder);
        MainForm &w = launcher.window;
        QVERIFY(launcher.start());
        QCOMPARE(lines(launcher), QStringList(QStringLiteral("No GB roms :'(")));

        folder.addImage(QStringLiteral("b.gb"), "BRAVO");
        QTRY_COMPARE_WITH_TIMEOUT(lines(launcher), QStringList(line("BRAVO", "b.gb")), kShownWithinMs);
        QCOMPARE(selectedLine(launcher), line("BRAVO", "b.gb"));
        QCOMPARE(w.Frame1->title(), QStringLiteral("Games [1]"));
        QCOMPARE(launcher.panel(kFilenamePanel)->text(), QStringLiteral("Roms/b.gb"));

        QVERIFY(QDir(folder.romsPath()).removeRecursively());
        QTRY_COMPARE_WITH_TIMEOUT(lines(launcher), QStringList(QStringLiteral("No GB roms :'(")), kShownWithinMs);
        QCOMPARE(w.List1->selectedRow(), -1);
        QCOMPARE(w.Frame1->title(), QStringLiteral("Games"));
        QCOMPARE(launcher.panel(kFilenamePanel)->text(), QStringLiteral("Filename..."));

        // Put back, watched again: its games return, and later changes show.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Roms")));
        folder.addImage(QStringLiteral("c.gb"), "CHARLIE");
        QTRY_COMPARE_WITH_TIMEOUT(lines(launcher), QStringList(line("CHARLIE", "c.gb")), kShownWithinMs);
        folder.addImage(QStringLiteral("d.gb"), "DELTA");
        QTRY_COMPARE_WITH_TIMEOUT(launcher.count(), 2, kShownWithinMs);

        // Replaced by another folder, moved into its place.
        folder.addImage(QStringLiteral("../Other/e.gb"), "ECHO");
        QVERIFY(QDir(folder.romsPath()).removeRecursively());
        QVERIFY(QDir(folder.path()).rename(QStringLiteral("Other"), QStringLiteral("Roms")));
        QTRY_COMPARE_WITH_TIMEOUT(lines(launcher), QStringList(line("ECHO", "e.gb")), kShownWithinMs);
        folder.addImage(QStringLiteral("f.gb"), "FOXTROT");
        QTRY_COMPARE_WITH_TIMEOUT(launcher.count(), 2, kShownWithinMs);
        QVERIFY(launcher.messages.texts.isEmpty());
    }

    // A file system mounted over Roms shows its own games; unmounted, the
    // folder's come back. Needs the right to mount: the test's main thread
    // takes a mount namespace of its own, which the window's threads inherit.
    void romsFolderMountedOverAndUnmounted()
    {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            QSKIP("no right to mount here");
        AppFolder folder;
        folder.addImage(QStringLiteral("a.gb"), "ALPHA");
        Launcher launcher(folder);
        QVERIFY(launcher.start());
        const QByteArray roms = QFile::encodeName(folder.romsPath());

        QVERIFY(::mount("zoot-test", roms.constData(), "tmpfs", 0, "size=1m") == 0);
        QTRY_COMPARE_WITH_TIMEOUT(lines(launcher), QStringList(QStringLiteral("No GB roms :'(")), kShownWithinMs);
        folder.addImage(QStringLiteral("b.gb"), "BRAVO");
        QTRY_COMPARE_WITH_TIMEOUT(lines(launcher), QStringList(line("BRAVO", "b.gb")), kShownWithinMs);

        QVERIFY(::umount(roms.constData()) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(lines(launcher), QStringList(line("ALPHA", "a.gb")), kShownWithinMs);
        QVERIFY(launcher.messages.texts.isEmpty());
    }

    // Pictures added beside the program join the Background list, the chosen
    // one staying chosen; when the chosen one goes, the one now at its place.
    void picturesAddedAndRemoved()
    {
        AppFolder folder;
        folder.addImage(QStringLiteral("a.gb"), "ALPHA");
        folder.addRaw(QStringLiteral("b.bmp"), tools::demoBitmap());
        folder.addRaw(QStringLiteral("d.bmp"), tools::demoBitmap());
        Launcher launcher(folder);
        QComboBox *pictures = launcher.window.BackgroundCombo;
        QVERIFY(launcher.start());
        pictures->setCurrentIndex(0);
        const auto names = [pictures] {
            QStringList all;
            for (int i = 0; i < pictures->count(); ++i)
                all.append(pictures->itemText(i));
            return all;
        };

        folder.addRaw(QStringLiteral("a.gif"), tools::demoBitmap());
        folder.addRaw(QStringLiteral("Roms/c.bmp"), tools::demoBitmap()); // not beside the program
        QTRY_COMPARE_WITH_TIMEOUT(names(), QStringList({"a.gif", "b.bmp", "d.bmp"}), kShownWithinMs);
        QCOMPARE(pictures->currentText(), QStringLiteral("b.bmp"));

        removeFile(folder, QStringLiteral("b.bmp"));
        QTRY_COMPARE_WITH_TIMEOUT(names(), QStringList({"a.gif", "d.bmp"}), kShownWithinMs);
        QCOMPARE(pictures->currentText(), QStringLiteral("d.bmp"));
    }
};

QTEST_MAIN(GamesWatchTest)
#include "tst_gameswatch.moc"
