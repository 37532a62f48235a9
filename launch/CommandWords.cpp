// SPDX-License-Identifier: MIT
#include "launch/CommandWords.h"

namespace zoot {

namespace {

// Reads a command line one character at a time.
class QuoteReader {
public:
    enum class Role { Text, Grouping, Separator };

    // A quote takes effect only when the next other character is read. One quote toggles quoting,
    // and two in a row leave it as it was. A third quote stands for one literal quote and restarts
    // the count, so a"b c"d reads as the single word ab cd.
    Role read(QChar c)
    {
        if (c == u'"') {
            if (++m_quotes < 3)
                return Role::Grouping;
            m_quotes = 0;
            return Role::Text;
        }
        if (m_quotes == 1)
            m_inQuotes = !m_inQuotes;
        m_quotes = 0;
        return !m_inQuotes && c.isSpace() ? Role::Separator : Role::Text;
    }

private:
    int m_quotes = 0; // double quotes in a row just read
    bool m_inQuotes = false;
};

} // namespace

QList<CommandWord> commandWords(QStringView commandLine)
{
    QList<CommandWord> words;
    QString text;
    qsizetype start = -1; // where the word under way began, -1 between words
    QuoteReader reader;
    const auto endWord = [&](qsizetype end) {
        // A word that kept no character, such as a lone pair of quotes, is dropped, but start is
        // reset either way.
        if (!text.isEmpty())
            words.append({text, start, end});
        text.clear();
        start = -1;
    };
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QChar c = commandLine.at(i);
        if (start < 0 && !c.isSpace())
            start = i;
        switch (reader.read(c)) {
        case QuoteReader::Role::Text:
            text += c;
            break;
        case QuoteReader::Role::Separator:
            endWord(i);
            break;
        case QuoteReader::Role::Grouping:
            break;
        }
    }
    endWord(commandLine.size());
    return words;
}

bool endsInQuotes(QStringView commandLine)
{
    QuoteReader reader;
    for (const QChar c : commandLine)
        reader.read(c);
    // The extra space settles any quote still counted. If it does not separate, quoting is still
    // open: "abc gives true, "abc" gives false.
    return reader.read(u' ') != QuoteReader::Role::Separator;
}

} // namespace zoot
