// SPDX-License-Identifier: MIT
#include "launch/CommandWords.h"

namespace zoot {

QList<CommandWord> commandWords(QStringView commandLine)
{
    QList<CommandWord> words;
    QString text;
    qsizetype start = -1; // where the word under way began, -1 between words
    int quotes = 0;       // double quotes in a row just read
    bool inQuotes = false;
    const auto endWord = [&](qsizetype end) {
        if (!text.isEmpty())
            words.append({text, start, end});
        text.clear();
        start = -1;
    };
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QChar c = commandLine.at(i);
        if (start < 0 && !c.isSpace())
            start = i;
        if (c == u'"') {
            if (++quotes == 3) {
                quotes = 0;
                text += c;
            }
            continue;
        }
        if (quotes == 1)
            inQuotes = !inQuotes;
        quotes = 0;
        if (!inQuotes && c.isSpace())
            endWord(i);
        else
            text += c;
    }
    endWord(commandLine.size());
    return words;
}

} // namespace zoot
