// SPDX-License-Identifier: MIT
#include "bench/BenchTiming.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace zoot::bench {

void PrintedMessages::show(QWidget *, const QString &text)
{
    QTextStream(stderr) << text << "\n";
}

void PrintedMessages::showCommandLine(QWidget *owner, const QString &commandLine)
{
    show(owner, commandLine);
}

double median(std::vector<double> runs)
{
    std::sort(runs.begin(), runs.end());
    // Takes the element at size / 2 after sorting, so an even count gives the upper of the two
    // middle runs: four runs sorted to {1, 2, 3, 4} give 3.
    return runs[runs.size() / 2];
}

double timedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Nanoseconds over 1e6 give milliseconds: 2,500,000 ns gives 2.5 ms.
    return double(timer.nsecsElapsed()) / 1e6;
}

double medianMs(int runs, const std::function<void()> &work, const std::function<void()> &prepare)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // Runs outside timedMs, so its cost stays out of the times; an empty prepare is skipped.
        if (prepare)
            prepare();
        times.push_back(timedMs(work));
    }
    return median(times);
}

} // namespace zoot::bench
