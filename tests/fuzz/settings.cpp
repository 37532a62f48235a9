// SPDX-License-Identifier: MIT
// The settings text, against QSettings reading the same bytes as an INI file.
// The input is the settings file, then (after a 0xFE byte) the other command's
// text and (after another) the numbers of the other options.
// - Wherever QSettings reads a text from a key of [Options], our reading of
//   the file gives that key the same text.
// - Saving the options into the file is never refused; QSettings reads back
//   exactly the values saved, and (where no quote is left open) every other
//   value it read before, unchanged; when the file names none of the saved
//   keys, the save only adds bytes.
#include "options/OptionsStore.h"
#include "options/IniText.h"
#include "platform/SettingsFile.h"
#include "tests/fuzz/Expect.h"
#include "tests/fuzz/FuzzPlatform.h"

#include <QSettings>
#include <QDir>

#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

using namespace zoot;
using zoot::fuzz::expect;
using zoot::fuzz::shown;

namespace {

// QSettings keeps what it read of a file by its name; each text gets a file
// of its own, removed once read (the fuzzer ends a run without cleaning up,
// so there is no folder to leave behind).
QString writtenFile(const QByteArray &text)
{
    static quint64 count = 0;
    const QString path = QDir::tempPath() + QStringLiteral("/zoot-fuzz-%1-%2.ini").arg(::getpid()).arg(++count);
    const QByteArray native = path.toLocal8Bit();
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    expect(fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::close(fd) == 0,
           "the fuzz target can write its files");
    return path;
}

// Every value QSettings reads from text, by its full key, and the file it read.
QVariantMap qtReading(const QByteArray &text, QString *file = nullptr)
{
    const QString path = writtenFile(text);
    QVariantMap values;
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const QString &key : settings.allKeys())
            values.insert(key, settings.value(key));
    }
    if (file)
        *file = path;
    else
        QFile::remove(path);
    return values;
}

OptionSet optionsFrom(const QByteArray &text, const QByteArray &numbers)
{
    OptionSet options;
    options.setText(option::AltCmdText, QString::fromUtf8(text));
    fuzz::Numbers source(numbers);
    for (const OptionRow option : kOptionTable) {
        if (option->isText())
            continue;
        if (const std::optional<int> value = source.next())
            options.setNumber(option, *value);
    }
    return options;
}

// The values a save writes, by key, as the save rules give them.
QHash<QString, QString> savedValues(const OptionSet &options)
{
    QHash<QString, QString> values;
    for (const OptionRow option : kOptionTable) {
        const QString key = option->name();
        if (option->isText())
            values.insert(key, options.text(option));
        else if (key == u"SoundOption")
            values.insert(key, options.number(option) == kAdLib ? "1" : "0");
        else if (key != u"CgbOption" || options.number(option) >= 0)
            values.insert(key, QString::number(options.number(option)));
    }
    return values;
}

bool isSubsequence(const QByteArray &part, const QByteArray &whole)
{
    qsizetype at = 0;
    for (const char c : whole) {
        if (at < part.size() && part[at] == c)
            ++at;
    }
    return at == part.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> input = fuzz::parts(data, size, 3);
    const QByteArray &text = input[0];

    QString file;
    const QVariantMap before = qtReading(text, &file);
    // Read as the program reads it, from the file.
    const QHash<QString, QString> ours = iniSection(readSettingsFile(file), kOptionsSection);
    QFile::remove(file);
    // A quote never closed takes the rest of the file for QSettings: a
    // section added at the end (after line breaks that end a backslash's
    // escape) is not read.
    const bool quoteLeftOpen = !qtReading(text + "\n\n[zoot-fuzz-probe]\nk=1\n").contains("zoot-fuzz-probe/k");
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!it.key().startsWith(u"Options/") || it.key().count(u'/') != 1)
            continue;
        // A comma outside quotes makes a list for QSettings, and stays text for us.
        if (it.value().typeId() != QMetaType::QString)
            continue;
        const QString key = it.key().mid(8);
        // Known difference: a quote never closed takes the rest of the file
        // for QSettings, and ends at its own line for us, so that saving that
        // key cannot lose the lines after it (which we go on reading).
        if (quoteLeftOpen)
            continue;
        expect(ours.contains(key) && ours.value(key) == it.value().toString(),
               "our reading of [Options] is QSettings'",
               shown(text) + ": " + key + " = " + shown(it.value()) + ", ours " + shown(ours.value(key, "(none)")));
    }

    const OptionSet options = optionsFrom(input[1], input[2]);
    fuzz::FuzzPlatform platform(data, size_t(text.size()));
    saveOptions(platform, options);
    expect(platform.saved.has_value(), "a save is never refused", shown(text));
    const QByteArray &after = *platform.saved;
    const QVariantMap reread = qtReading(after);
    const QHash<QString, QString> saved = savedValues(options);
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        const QVariant value = reread.value("Options/" + it.key());
        expect(value.typeId() == QMetaType::QString && value.toString() == it.value(),
               "QSettings reads back the values saved",
               shown(after) + ": " + it.key() + " saved " + shown(it.value()) + ", read " + shown(value));
    }
    // The save closes a quote left open where its line ends for us, so
    // QSettings no longer takes the lines after it into it.
    for (auto it = before.cbegin(); it != before.cend() && !quoteLeftOpen; ++it) {
        if (it.key().startsWith(u"Options/") && saved.contains(it.key().mid(8)))
            continue;
        expect(reread.value(it.key()) == it.value(), "a save keeps every other value",
               shown(text) + " became " + shown(after) + ": " + it.key() + " was " + shown(it.value()) + ", now "
                   + shown(reread.value(it.key())));
    }
    // ('%' may spell a key in escapes.)
    const bool namesNoSavedKey = !text.contains('%') && std::none_of(saved.keyBegin(), saved.keyEnd(), [&](const QString &key) {
        return text.contains(key.toLatin1());
    });
    if (namesNoSavedKey)
        expect(isSubsequence(text, after), "a save into a file without those keys only adds bytes",
               shown(text) + " became " + shown(after));
    return 0;
}
