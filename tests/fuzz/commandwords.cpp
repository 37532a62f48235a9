// SPDX-License-Identifier: MIT
// Command words: for any text, the words are exactly those of
// QProcess::splitCommand, in order, and each word's place is a stretch of
// the line that splitCommand reads as that one word, with only white space
// and empty words between them.
#include "launch/CommandWords.h"
#include "tests/fuzz/Expect.h"

#include <QProcess>

#include <cstdint>

using namespace zoot;
using zoot::fuzz::expect;
using zoot::fuzz::shown;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<CommandWord> words = commandWords(line);
    const QStringList expected = QProcess::splitCommand(line);

    QStringList texts;
    for (const CommandWord &word : words)
        texts.append(word.text);
    expect(texts == expected, "the words are splitCommand's", shown(line) + ": " + shown(texts) + " vs " + shown(expected));

    qsizetype previousEnd = 0;
    for (const CommandWord &word : words) {
        const QString detail = shown(line) + " word " + shown(word.text) + QStringLiteral(" at %1..%2").arg(word.start).arg(word.end);
        expect(word.start >= previousEnd && word.start < word.end && word.end <= line.size(),
               "words stand in order, each on a stretch of its own", detail);
        expect(QProcess::splitCommand(QStringView(line).sliced(word.start, word.end - word.start)) == QStringList{word.text},
               "a word's place reads as that word", detail);
        expect(!line[word.start].isSpace(), "a word's place starts at its first character", detail);
        expect(QProcess::splitCommand(QStringView(line).sliced(previousEnd, word.start - previousEnd)).isEmpty(),
               "nothing but white space and empty words lies between words", detail);
        previousEnd = word.end;
    }
    expect(QProcess::splitCommand(QStringView(line).sliced(previousEnd)).isEmpty(),
           "nothing but white space and empty words follows the last word", shown(line));
    return 0;
}
