// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>

namespace zoot {

// Runs the program file executable with arguments (arguments[0] is the name it
// is given) in workingFolder, detached: in a session of its own, standard
// input from /dev/null, never waited for. Not QProcess::startDetached, which
// takes text and encodes it as UTF-8: a game's name that is not UTF-8 would
// not reach the program byte for byte. Throws ZootError when it cannot be
// started.
void startDetached(const QByteArray &executable, const QList<QByteArray> &arguments, const QByteArray &workingFolder);

// The absolute path of the program file a bare command name stands for,
// searched on PATH the way a shell searches; empty when there is none. Not
// QStandardPaths::findExecutable, which reads PATH as UTF-8 text: a folder on
// it whose name is not UTF-8 would be searched under another name.
QByteArray findOnPath(const QByteArray &name);

} // namespace zoot
