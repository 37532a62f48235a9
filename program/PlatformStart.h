// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <memory>

namespace zoot {

// The application object, connected to the window system Qt chooses (or
// -platform and QT_QPA_PLATFORM name). When no platform plugin can start (none
// of that name is installed, or its display cannot be reached), Qt would
// abort the process with a core dump; instead one line on stderr, starting
// with the application's name (QCoreApplication::applicationName(), set
// before), says why and the program exits with status 1. What Qt says while
// it connects is shown as usual once it has.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv);

} // namespace zoot
