// SPDX-License-Identifier: MIT
#include "launch/StartCommand.h"

#include "launch/CommandWords.h"
#include "platform/Platform.h"
#include "platform/ZootError.h"

namespace zoot {

void startCommandLine(Platform &platform, const QString &commandLine, const QString &workingFolder)
{
    QStringList words;
    for (const CommandWord &word : commandWords(commandLine))
        words.append(word.text);
    // A blank line, or one holding only empty quotes, yields no word and so names no program.
    if (words.isEmpty())
        throw ZootError(QStringLiteral("The command line is empty: there is no program to start."));
    // The first word, with its grouping quotes already removed, is the program, and the remaining
    // words are passed to it as arguments, in order.
    const QString program = words.takeFirst();
    platform.startProcess(program, words, workingFolder);
}

} // namespace zoot
