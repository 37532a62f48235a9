// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace zoot {

class Platform;

// Answers --help and --version, refuses an option nobody takes and any other
// argument, and says so when there is no window system to open a window on,
// all before any window system is needed, under platform's title and
// version. Qt's own options (-style, -platform, -reverse, …) pass through to
// QApplication. Returns the exit code when the program should stop here.
std::optional<int> answerCommandLine(const Platform &platform, int argc, char **argv);

} // namespace zoot
