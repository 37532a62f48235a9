// SPDX-License-Identifier: MIT
#pragma once

#include "ui/MainForm/Messages.h"

#include <functional>
#include <vector>

namespace zoot::bench {

// What the window would show in a box, printed instead: a benchmark waits for
// no one.
class PrintedMessages : public Messages {
public:
    void show(QWidget *owner, const QString &text) override;
    void showCommandLine(QWidget *owner, const QString &commandLine) override;
};

double median(std::vector<double> runs);
double timedMs(const std::function<void()> &work);
// The median of runs, each after prepare (not timed).
double medianMs(int runs, const std::function<void()> &work, const std::function<void()> &prepare = {});

} // namespace zoot::bench
