// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace zoot {

// One word of a command line, and where it stands in the line.
struct CommandWord {
    QString text;    // as the program started receives it: grouping quotes taken out
    qsizetype start; // its first character in the line, an opening quote included
    qsizetype end;   // one past its last character
};

// The one reading of a command line, for starting it, for finding that it
// names no program, and for breaking it into lines on screen: the rules of
// QProcess::splitCommand (white space separates words, double quotes group
// them, three double quotes stand for one quote character, a word with no
// character left is dropped). Qt's call gives the words only; the places are
// why this is written out here.
QList<CommandWord> commandWords(QStringView commandLine);

// Whether the line leaves a quote open: a space and more words after it
// would still be read as part of its last word.
bool endsInQuotes(QStringView commandLine);

} // namespace zoot
