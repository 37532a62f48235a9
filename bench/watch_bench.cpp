// SPDX-License-Identifier: MIT
// zoot-watch-bench [COUNT]: the games list kept current, on a Roms folder of
// COUNT header-only images (100,000 by default), under the main window as the
// program builds it (offscreen unless QT_QPA_PLATFORM says otherwise):
//   - one image added, moved in whole and written in place: the time until it
//     is listed, against the floor of one listing of the folder plus one
//     header read, and a whole rescan, measured side by side in this run;
//   - the CPU time the process uses over 10 s while nothing changes;
//   - 1,000 images copied in by another thread: the updates the list makes
//     and the time until it is exact.
#include "bench/BenchFolder.h"
#include "bench/BenchTiming.h"
#include "catalogue/CatalogueWatch.h"
#include "catalogue/HeaderProbes.h"
#include "catalogue/RomsScan.h"
#include "platform/PosixPlatform.h"
#include "tools/Cartridge.h"
#include "ui/MainForm/GamesList.h"
#include "ui/MainForm/MainForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>
#include <thread>

using namespace zoot;

namespace {

QTextStream out(stdout);
bench::PrintedMessages messages;

void writeImage(const QString &path, const QByteArray &title)
{
    tools::CartridgeRecipe recipe;
    recipe.title = title;
    recipe.size = 512;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(tools::makeCartridge(recipe)) != 512)
        qFatal("cannot write %s", qPrintable(path));
}

// Milliseconds until the games list holds count lines, or -1 after 60 s.
double msUntilListed(MainForm &window, int count, const QElapsedTimer &since)
{
    const auto *watch = window.findChild<CatalogueWatch *>();
    QEventLoop loop;
    const auto check = [&] {
        if (window.List1->count() == count)
            loop.quit();
    };
    QObject::connect(watch, &CatalogueWatch::imagesReadAgain, &loop, check);
    QObject::connect(watch, &CatalogueWatch::gamesScanned, &loop, check);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    check();
    if (window.List1->count() != count)
        loop.exec();
    return window.List1->count() == count ? double(since.nsecsElapsed()) / 1e6 : -1;
}

double cpuMs()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Runs the event loop for ms milliseconds.
void quiet(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QStringList linesOf(const QList<CatalogueEntry> &entries)
{
    QStringList lines;
    for (const CatalogueEntry &entry : entries)
        lines.append(entry.line);
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    // The yardstick for idle CPU time: a bare window's event loop.
    double bareIdleMs = 0;
    {
        QWidget bare;
        bare.show();
        QApplication::processEvents();
        const double before = cpuMs();
        quiet(10000);
        bareIdleMs = cpuMs() - before;
    }
    QTemporaryDir dir;
    bench::makeBenchFolder(dir.path(), count);
    const QString roms = dir.filePath(QStringLiteral("Roms"));
    PosixPlatform platform(dir.path(), dir.filePath(QStringLiteral("config/ZOOTfront.conf")));
    MainForm window(platform, messages);
    window.load();
    window.show();
    QApplication::processEvents();
    const int listed = window.List1->count();
    out << "Games list kept current, " << listed << " images\n";

    // The floor: what any launcher must do to learn of one new image, list
    // the folder and read its header; and what a rescan does.
    const double floorMs = bench::medianMs(5, [&] {
        const std::shared_ptr<const Folder> folder = platform.openFolder(roms);
        const Folder::Batch files = folder->list(kImageExtensions);
        titleProbe(*folder, files.first().name);
    });
    const double rescanMs = bench::medianMs(3, [&] { scanRoms(platform); });
    out << "  floor (one listing + one header read): " << floorMs << " ms; whole rescan: " << rescanMs << " ms\n";

    for (const bool moved : {true, false}) {
        std::vector<double> times;
        for (int run = 0; run < 5; ++run) {
            quiet(500); // as between a user's copies
            const QString name = QStringLiteral("added %1.gb").arg(run);
            const QString staged = dir.filePath(name);
            if (moved)
                writeImage(staged, "ADDED");
            QElapsedTimer since;
            since.start();
            if (moved)
                QFile::rename(staged, roms + u'/' + name);
            else
                writeImage(roms + u'/' + name, "ADDED");
            times.push_back(msUntilListed(window, listed + 1, since));
            QFile::remove(roms + u'/' + name);
            msUntilListed(window, listed, since);
        }
        const double ms = bench::median(times);
        out << "  one image " << (moved ? "moved in whole" : "written in place") << ": listed in " << ms
            << " ms (median of 5), " << ms / floorMs << "x the floor, " << ms / rescanMs << "x a rescan\n";
    }

    quiet(2000); // the last update's threads and frees behind it
    const double cpuBefore = cpuMs();
    quiet(10000);
    out << "  CPU time over 10 s with nothing changing: " << cpuMs() - cpuBefore << " ms (a bare window: "
        << bareIdleMs << " ms)\n";

    const auto *watch = window.findChild<CatalogueWatch *>();
    const int updatesBefore = watch->updates();
    QElapsedTimer burst;
    burst.start();
    std::thread copy([&] {
        for (int i = 0; i < 1000; ++i)
            writeImage(roms + QStringLiteral("/burst %1.gb").arg(i), "BURST " + QByteArray::number(i));
    });
    const double burstMs = msUntilListed(window, listed + 1000, burst);
    copy.join();
    const bool exact = linesOf(window.List1->entries()) == linesOf(scanRoms(platform).games);
    out << "  1,000 images copied in: " << watch->updates() - updatesBefore << " updates, listed " << burstMs
        << " ms after the copy began; the list " << (exact ? "is" : "is NOT") << " what a rescan gives\n";
    return exact ? 0 : 1;
}
