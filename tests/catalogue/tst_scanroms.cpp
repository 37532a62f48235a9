// SPDX-License-Identifier: MIT
#include "catalogue/CatalogueEntry.h"
#include "catalogue/RomsScan.h"
#include "platform/NativeName.h"
#include "platform/PosixPlatform.h"
#include "platform/ZootError.h"
#include "tests/support/AppFolder.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/StallingPlatform.h"
#include "tools/DemoPictures.h"

#include <QtTest>

#include <sys/stat.h>

#include <memory>

using namespace zoot;
using zoot::test::AppFolder;
using zoot::test::line;
using zoot::test::Stall;
using zoot::test::StallingPlatform;
using zoot::test::threadCount;

namespace {

QStringList lines(const QList<CatalogueEntry> &entries)
{
    QStringList out;
    for (const CatalogueEntry &entry : entries)
        out.append(entry.line);
    return out;
}

// A whole scan of a temporary application folder.
Catalogue scanOf(const AppFolder &folder)
{
    return scanRoms(PosixPlatform(folder.path()));
}

// Images 000.gb ... titled GAME 000 ...
void addNumberedImages(AppFolder &folder, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        folder.addImage(number + QStringLiteral(".gb"), "GAME " + number.toLatin1());
    }
}

// Waits for the finished signal of scan and counts it, on the thread it
// arrives on.
struct Finished {
    explicit Finished(RomsScan &scan)
    {
        QObject::connect(&scan, &RomsScan::finished, &scan, [this] {
            ++count;
            onGuiThread = QThread::currentThread() == qApp->thread();
        });
    }
    [[nodiscard]] bool arrived() { return QTest::qWaitFor([this] { return count > 0; }, 10000); }
    int count = 0;
    bool onGuiThread = false;
};

// Opens the stall at the end of a test, and waits until every scan thread
// has ended, so that the next test starts with all slots free.
struct Release {
    std::shared_ptr<Stall> stall = std::make_shared<Stall>();
    ~Release()
    {
        stall->open();
        if (!QTest::qWaitFor([] { return threadsRunning() == 0; }, 10000))
            qWarning("scan threads are still running: the next test may find no slot free");
    }
};

// Starts threads as the system does, then refuses once starts are made, as
// when the system's limit of threads is reached; -1: no limit.
ThreadStarter startsAtMost(int starts)
{
    return [left = std::make_shared<std::atomic<int>>(starts)](std::function<void()> &work, ThreadSlot &slot) {
        return (left->load() < 0 || left->fetch_sub(1) > 0) && startThread(work, slot);
    };
}

} // namespace

class RomsScanTest : public QObject {
    Q_OBJECT

private slots:
    // Letter case is ignored, titles that differ only by it go by their
    // paths, and the order is the user's locale's: run under C.UTF-8 and
    // en_US.UTF-8.
    void orderFollowsTitlesInTheLocale()
    {
        AppFolder folder;
        folder.addImage(QStringLiteral("game_b.gb"), "ALPHA");
        folder.addImage(QStringLiteral("game_a.gb"), "beta");
        folder.addImage(QStringLiteral("c.gb"), "Beta");
        folder.addImage(QStringLiteral("d.gb"), "alpha");
        folder.addImage(QStringLiteral("2.gb"), "\xE9" "clair");
        folder.addImage(QStringLiteral("3.gb"), "Eclair 2");
        folder.addImage(QStringLiteral("1.gb"), "zebra");
        QStringList expected{line("alpha", "d.gb"), line("ALPHA", "game_b.gb"), line("Beta", "c.gb"), line("beta", "game_a.gb"),
                             line("Eclair 2", "3.gb"), line("zebra", "1.gb")};
        if (QLocale().language() == QLocale::C)
            expected.append(line("\u00E9clair", "2.gb")); // by code point
        else if (QLocale().language() == QLocale::English)
            expected.insert(4, line("\u00E9clair", "2.gb"));
        else
            QSKIP("the expected order is written for the C and English locales only");
        QCOMPARE(lines(scanOf(folder).games), expected);
    }

    // Titles cut or made from the file name; images that cannot be read are
    // listed by name and the rest still by title.
    void layoutWithFallbackTitles()
    {
        AppFolder folder;
        folder.addRaw(QStringLiteral("Roms/aaa-empty.gb"), QByteArray());
        folder.addRaw(QStringLiteral("Roms/bbb-short.gb"), QByteArray(300, 'x'));
        folder.addImage(QStringLiteral("blank.gb"), QByteArray(16, '\0'));
        folder.addImage(QStringLiteral("sixteen.gb"), "ABCDEFGHIJKLMNOP");
        const QString longName = QString(60, u'n') + QStringLiteral(".gb");
        folder.addImage(longName, QByteArray());
        // A fallback title too long for the field is cut to 44 characters, so
        // column 45 stays a space and the path reads back.
        const QString cut = u'[' + QString(43, u'n') + u' ' + QStringLiteral("Roms/") + longName;
        QCOMPARE(lines(scanOf(folder).games),
                 (QStringList{line("[aaa-empty.gb]", "aaa-empty.gb"), line("[bbb-short.gb]", "bbb-short.gb"),
                              line("[blank.gb]", "blank.gb"), cut,
                              QStringLiteral("ABCDEFGHIJKLMNOP") + QString(29, u' ') + QStringLiteral("Roms/sixteen.gb")}));
        QCOMPARE(relativePathOfLine(cut), QStringLiteral("Roms/") + longName);
    }

    // Images by their extensions, whatever their case, and links to them;
    // awkward names as they are; nothing else.
    void whichFilesAreListed()
    {
        AppFolder folder;
        for (const char *name : {"game.GB", "game.cgb", "game.gbc", "game.Gbc2", "game.gba", "game.sav", ".hidden.gb",
                                  "$(touch pwned).gb", "a;b.gb", "  spaced  name .gb", "-rf.gb", "quote\".gb",
                                  "\u65E5\u672C \u00E9.gb"})
            folder.addImage(name, QByteArray());
        const QString roms = folder.romsPath();
        QDir(roms).mkdir(QStringLiteral("folder.gb"));
        QVERIFY(QFile::link(roms + QStringLiteral("/game.cgb"), roms + QStringLiteral("/linked.gb")));
        QVERIFY(QFile::link(roms + QStringLiteral("/gone.gb"), roms + QStringLiteral("/broken.gb")));
        QVERIFY(::mkfifo(QFile::encodeName(roms + QStringLiteral("/pipe.gb")).constData(), 0600) == 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), roms + QStringLiteral("/zero.gb")));
        QStringList paths;
        for (const QString &l : lines(scanOf(folder).games))
            paths.append(relativePathOfLine(l));
        paths.sort();
        QCOMPARE(paths, (QStringList{"Roms/  spaced  name .gb", "Roms/$(touch pwned).gb", "Roms/-rf.gb", "Roms/a;b.gb",
                                     "Roms/game.GB", "Roms/game.cgb", "Roms/game.gbc", "Roms/linked.gb", "Roms/quote\".gb",
                                     "Roms/\u65E5\u672C \u00E9.gb"}));
        QVERIFY(!QFile::exists(QStringLiteral("pwned")));
    }

    // Pictures come from the application folder only, and are not read at
    // all when there are no images, so that the background list stays.
    void picturesFromTheApplicationFolderOnly()
    {
        AppFolder folder;
        folder.addRaw(QStringLiteral("stars.gif"), tools::demoStarsGif());
        QCOMPARE(scanOf(folder).pictures, std::nullopt);
        QFile::remove(folder.path() + QStringLiteral("/stars.gif"));
        folder.addImage(QStringLiteral("a.gb"), "A");
        QCOMPARE(scanOf(folder).pictures, QStringList());
        folder.addRaw(QStringLiteral("stars.gif"), tools::demoStarsGif());
        folder.addRaw(QStringLiteral("back.bmp"), tools::demoBitmap());
        folder.addRaw(QStringLiteral("Roms/inside.bmp"), tools::demoBitmap());
        folder.addRaw(QStringLiteral("notes.png"), "x");
        QVERIFY(QFile::link(QStringLiteral("back.bmp"), folder.path() + QStringLiteral("/linked.bmp")));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder.path() + QStringLiteral("/zero.bmp")));
        QCOMPARE(scanOf(folder).pictures, (QStringList{"back.bmp", "linked.bmp", "stars.gif"}));
    }

    // A name that is not UTF-8 (Latin-1 from old FAT media) is read through
    // its exact bytes and shown readably; the entry keeps the bytes.
    void namesThatAreNotUtf8()
    {
        AppFolder folder;
        const QString cafe = decodeNative("caf\xE9.gb");
        const QString blank = decodeNative("\xFF\xFE.gb");
        folder.addImage(cafe, "CAFE", 0x80, 0x03);
        folder.addImage(blank, QByteArray());
        const Catalogue found = scanOf(folder);
        QCOMPARE(found.games.size(), 2);
        const CatalogueEntry titled = found.games.at(1);
        QCOMPARE(titled.line, line("CAFE", QStringLiteral("caf\uFFFD.gb")));
        QCOMPARE(encodeNative(titled.relativePath), QByteArray("Roms/caf\xE9.gb"));
        const CatalogueEntry fallback = found.games.at(0);
        QCOMPARE(fallback.line, line(QStringLiteral("[\uFFFD\uFFFD.gb]"), QStringLiteral("\uFFFD\uFFFD.gb")));
        QCOMPARE(encodeNative(fallback.relativePath), QByteArray("Roms/\xFF\xFE.gb"));
        // Lines that read the same go by their exact names, in whatever order they come.
        for (const bool reversed : {false, true}) {
            QList<CatalogueEntry> same{catalogueEntry("CAFE", cafe), catalogueEntry("CAFE", decodeNative("caf\xE8.gb"))};
            if (reversed)
                std::swap(same[0], same[1]);
            sortCatalogue(same);
            QCOMPARE(encodeNative(same.first().relativePath), QByteArray("Roms/caf\xE8.gb"));
        }
    }

    // Many readers at once list exactly what one reader lists, with or
    // without file types from the folder, and leave no descriptor open.
    void parallelScanListsWhatSequentialScanLists()
    {
        AppFolder folder;
        for (int i = 0; i < 150; ++i)
            folder.addImage(QStringLiteral("game%1.gb").arg(i), QByteArray("GAME ") + QByteArray::number(i % 40));
        folder.addRaw(QStringLiteral("Roms/short.gb"), QByteArray(300, 'x'));
        folder.addRaw(QStringLiteral("Roms/empty.gbc"), QByteArray());
        const QString locked = folder.addImage(QStringLiteral("locked.gb"), "LOCKED");
        QFile::setPermissions(locked, QFileDevice::Permissions());
        folder.addImage(decodeNative("caf\xE9.gb"), QByteArray());
        folder.addImage(decodeNative("caf\xE8.gb"), QByteArray());
        const QString roms = folder.romsPath();
        QVERIFY(QFile::link(roms + QStringLiteral("/loop-b.gb"), roms + QStringLiteral("/loop-a.gb")));
        QVERIFY(QFile::link(roms + QStringLiteral("/loop-a.gb"), roms + QStringLiteral("/loop-b.gb")));
        QVERIFY(QFile::link(roms + QStringLiteral("/gone.gb"), roms + QStringLiteral("/broken.gb")));
        QVERIFY(QFile::link(roms, roms + QStringLiteral("/folder-link.gb")));
        QVERIFY(QFile::link(roms + QStringLiteral("/game1.gb"), roms + QStringLiteral("/linked.gb")));
        QDir(roms).mkdir(QStringLiteral("folder.gb"));
        QCOMPARE(::mkfifo(QFile::encodeName(roms + QStringLiteral("/pipe.gb")).constData(), 0600), 0);

        const int descriptors = test::openDescriptorCount();
        test::RecordingPlatform platform(folder.path(), folder.settingsFile());
        platform.readDelayUs = 300; // as on a network share: the scan calls in all its readers
        // The lister and the first reader, which cannot call in more.
        const Catalogue sequential = RomsScan(platform, startsAtMost(2)).result();
        QCOMPARE(sequential.games.size(), 150 + 6);
        // Each entry that may be a file is read once: not the FIFO, not the folder.
        QCOMPARE(platform.reads, 150 + 6 + 4);
        QCOMPARE(scanRoms(platform).games, sequential.games);
        platform.hideTypes = true;
        QCOMPARE(scanRoms(platform).games, sequential.games);
        QCOMPARE(test::openDescriptorCount(), descriptors);
    }
    // Cancelled while its listing is stuck, a scan gives the images found so
    // far at once, by name where unread; given up, it ends at once. Either
    // lister ends when the folder answers, at its next batch, with the
    // platform and the scan gone or not, and lists no pictures. Stuck
    // listings are bounded too: once every listing slot is held, a scan fails
    // at once rather than add one more.
    void scansWhileTheListingIsStuck()
    {
        AppFolder folder;
        addNumberedImages(folder, 300); // two batches of names
        Release release;
        release.stall->listing = true;
        StallingPlatform platform(folder.path(), release.stall);
        RomsScan cancelled(platform);
        Finished finished(cancelled);
        QVERIFY(QTest::qWaitFor([&] { return release.stall->stuck() == 1; }, 10000));
        cancelled.cancel();
        QVERIFY(finished.arrived());
        QCOMPARE(release.stall->stuck(), 1);
        // The folder's first 256 entries, "." and ".." among them.
        const qsizetype found = cancelled.result().games.size();
        QVERIFY2(found >= 254 && found <= 256, qPrintable(QString::number(found)));
        QCOMPARE(cancelled.result().pictures, std::nullopt);
        {
            StallingPlatform gone(folder.path(), release.stall);
            for (int stuck = 2; stuck <= kListingsInFlight; ++stuck) {
                RomsScan scan(gone);
                QVERIFY(QTest::qWaitFor([&] { return release.stall->stuck() == stuck; }, 10000));
            }
            RomsScan refused(gone);
            QVERIFY(QTest::qWaitFor([&] { return refused.isFinished(); }, 10000));
            QVERIFY_THROWS_EXCEPTION(ZootError, refused.result());
        }
        QCOMPARE(release.stall->stuck(), kListingsInFlight);
        release.stall->open();
        QVERIFY(QTest::qWaitFor([] { return threadsRunning() == 0; }, 10000));
        QCOMPARE(release.stall->stoppedListings(), kListingsInFlight);
        QCOMPARE(release.stall->openedFolders(folder.path()), 0);
        QCOMPARE(finished.count, 1);

        // Among many other files, Cancel stops the listing as soon: names are
        // handed over every 256 entries read, images among them or not.
        AppFolder saves;
        for (int i = 0; i < 600; ++i)
            saves.addRaw(QStringLiteral("Roms/%1.sav").arg(i), {});
        saves.addImage(QStringLiteral("only.gb"), "ONLY");
        Release held;
        held.stall->listing = true;
        StallingPlatform slow(saves.path(), held.stall);
        RomsScan scan(slow);
        QVERIFY(QTest::qWaitFor([&] { return held.stall->stuck() == 1; }, 10000));
        scan.cancel();
        held.stall->open();
        QVERIFY(QTest::qWaitFor([] { return threadsRunning() == 0; }, 10000));
        QCOMPARE(held.stall->stoppedListings(), 1);
    }

    // Reads stuck on storage hold their slots across rescans: a rescan then
    // lists the images by name at once and says why, and the threads of the
    // program stay within the bound.
    void rescansWhileReadsAreStuck()
    {
        AppFolder folder;
        addNumberedImages(folder, 40);
        Release release;
        release.stall->reads = true;
        StallingPlatform platform(folder.path(), release.stall);
        const int before = threadCount();
        {
            RomsScan scan(platform);
            QVERIFY(QTest::qWaitFor([&] { return release.stall->stuck() == kReadsInFlight; }, 10000));
            scan.cancel();
            const Catalogue cancelled = scan.result();
            QCOMPARE(cancelled.games.size(), 40);
            QCOMPARE(cancelled.unread, UnreadTitles::Cancelled);
            // The one read that answered shows its title; the others their names.
            const QStringList got = lines(cancelled.games);
            QCOMPARE(got.filter(QRegularExpression(QStringLiteral("^GAME 0\\d\\d +Roms/0\\d\\d\\.gb$"))).size(), 1);
            QCOMPARE(got.filter(QRegularExpression(QStringLiteral("^\\[0\\d\\d\\.gb\\] +Roms/0\\d\\d\\.gb$"))).size(), 39);
        }
        for (int rescan = 0; rescan < 3; ++rescan) {
            RomsScan scan(platform);
            Finished finished(scan);
            QVERIFY(finished.arrived());
            const Catalogue byName = scan.result();
            QCOMPARE(byName.unread, UnreadTitles::NoReaderFree);
            QCOMPARE(byName.games.size(), 40);
            QCOMPARE(byName.games.first().line, line("[000.gb]", "000.gb"));
            QCOMPARE(byName.games.first().headerRead, false);
            QVERIFY(QTest::qWaitFor([] { return threadsRunning() == kReadsInFlight; }, 10000));
            QVERIFY2(threadCount() - before <= kReadsInFlight, qPrintable(QString::number(threadCount() - before)));
        }
        QCOMPARE(release.stall->stuck(), kReadsInFlight);
    }

    // However many threads can start, the finished signal comes once,
    // through the event loop, on the thread that made the scan, and not
    // again for a cancel after the end. Without reader threads the lister
    // reads the headers itself; without any thread the images are listed by
    // name on the caller's thread, and it says so.
    void finishedOnceOnTheGuiThread_data()
    {
        QTest::addColumn<int>("threads"); // that can start; -1: any number
        QTest::addColumn<bool>("titles");
        QTest::addColumn<UnreadTitles>("unread");
        QTest::newRow("every thread") << -1 << true << UnreadTitles::None;
        QTest::newRow("the lister, no reader") << 1 << true << UnreadTitles::None;
        QTest::newRow("no thread") << 0 << false << UnreadTitles::NoThreads;
    }
    void finishedOnceOnTheGuiThread()
    {
        QFETCH(int, threads);
        QFETCH(bool, titles);
        QFETCH(UnreadTitles, unread);
        AppFolder folder;
        addNumberedImages(folder, 300);
        Release release;
        PosixPlatform platform(folder.path());
        RomsScan scan(platform, startsAtMost(threads));
        Finished finished(scan);
        QCOMPARE(finished.count, 0);
        QVERIFY(finished.arrived());
        scan.cancel();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count, 1);
        QVERIFY(finished.onGuiThread);
        const Catalogue catalogue = scan.result();
        QCOMPARE(catalogue.games.size(), 300);
        QCOMPARE(catalogue.games.first().line, titles ? line("GAME 000", "000.gb") : line("[000.gb]", "000.gb"));
        QCOMPARE(catalogue.games.last().line, titles ? line("GAME 299", "299.gb") : line("[299.gb]", "299.gb"));
        QCOMPARE(catalogue.unread, unread);
    }
};

QTEST_MAIN(RomsScanTest)
#include "tst_scanroms.moc"
