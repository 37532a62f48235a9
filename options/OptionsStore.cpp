// SPDX-License-Identifier: MIT
#include "options/OptionsStore.h"

#include "options/IniText.h"

#include "platform/Platform.h"
#include "platform/ZootError.h"

#include <algorithm>
#include <optional>

namespace zoot {

namespace {

// A stored value quoted in a message: long enough to recognise, short enough
// to read.
constexpr qsizetype kQuotedLength = 60;

// Keeps a value of up to 60 characters whole; a 100-character value shows as its first 60
// characters and an ellipsis.
QString quoted(const QString &stored)
{
    return stored.size() <= kQuotedLength ? stored : stored.left(kQuotedLength) + QChar(0x2026);
}

std::optional<int> plainInteger(const QString &text)
{
    bool ok = false;
    // Surrounding spaces are trimmed and only base 10 is read, so " 3 " gives 3, while "0x3", "3x"
    // or an empty text give nullopt.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The value of a number option read from stored, or nullopt when it is not
// valid; count is the number of its control's lines or buttons.
std::optional<int> validNumber(const Option &option, const QString &stored, int count)
{
    const std::optional<int> value = plainInteger(stored);
    if (!value)
        return std::nullopt;
    switch (option.rule) {
    case OptionRule::CheckValue:
        return *value >= kUnchecked && *value <= kGrayed ? value : std::nullopt;
    case OptionRule::Range:
        return *value >= option.lowest && *value <= option.highest ? value : std::nullopt;
    case OptionRule::ListIndex:
        return *value >= -1 && *value < count ? value : std::nullopt;
    // Worked cases: with 3 pictures, a stored 5 becomes 0; with none, 5 becomes min(0, -1) = -1;
    // -1 is kept as none; -2 is rejected.
    case OptionRule::Background:
        // The stored picture may have gone since: past the end means the
        // first picture, or none when there are none.
        return *value < -1 ? std::nullopt : std::optional<int>(*value > count - 1 ? std::min(0, count - 1) : *value);
    case OptionRule::GroupIndex:
        return *value >= 0 && *value < count ? value : std::nullopt;
    // Text options are handled by restoreOptions before this is called, so they fall through to
    // nullopt.
    case OptionRule::Text:
        break;
    }
    return std::nullopt;
}

} // namespace

// When the settings cannot be read, the error becomes a problem and the result is marked not
// savable. Stored then stays empty, so every option keeps its default.
RestoredOptions restoreOptions(Platform &platform, const ChoiceCount &choices)
{
    RestoredOptions result;
    QHash<QString, QString> stored;
    try {
        stored = iniSection(platform.readSettingsText(), kOptionsSection);
    } catch (const ZootError &error) {
        result.problems.append(error.description());
        result.savable = false;
    }
    OptionSet &values = result.values;
    for (const OptionRow option : kOptionTable) {
        const auto found = stored.constFind(option->name());
        if (option->isText()) {
            if (found != stored.cend())
                values.setText(option, *found);
            continue;
        }
        // Only list, background and group options ask choices for a count; check and range options
        // are checked against fixed bounds.
        const bool hasChoices = option->rule != OptionRule::CheckValue && option->rule != OptionRule::Range;
        const int count = hasChoices ? choices(*option) : 0;
        // This cap applies even when nothing is stored, so with no pictures the default 0 becomes
        // -1.
        if (option->rule == OptionRule::Background) // no pictures: none selected
            values.setNumber(option, std::min(values.number(option), count - 1));
        if (found == stored.cend())
            continue;
        if (const std::optional<int> value = validNumber(*option, *found, count)) {
            values.setNumber(option, *value);
        } else {
            result.problems.append(QStringLiteral("The stored value \"%1\" of %2 is not valid; %3 is used instead")
                                       .arg(quoted(*found), option->name(), QString::number(values.number(option))));
        }
    }
    return result;
}

namespace {

// Pairs are built in kSaveOrder. The sound is saved as "1" only for AdLib (index 1), otherwise
// "0". CgbOption is left out at -1, so a mode already in the file is not overwritten.
SettingValues launchSettings(const OptionSet &options)
{
    SettingValues values;
    for (const OptionRow option : kSaveOrder) {
        if (option->isText()) {
            values.append({option->name(), options.text(option)});
            continue;
        }
        const int value = options.number(option);
        switch (option->save) {
        case OptionSave::Value:
            values.append({option->name(), QString::number(value)});
            break;
        case OptionSave::AdLibOrNot:
            values.append({option->name(), QString::number(value == kAdLib ? 1 : 0)});
            break;
        case OptionSave::WhenSelected:
            if (value >= 0)
                values.append({option->name(), QString::number(value)});
            break;
        }
    }
    return values;
}

} // namespace

// The edit passed on sets every launch value in the options section and keeps the file's other
// bytes. When no edited text reads back all values, it yields nullopt.
void saveOptions(Platform &platform, const OptionSet &options)
{
    platform.updateSettingsText(
        [&](const QByteArray &current) { return withIniValues(current, kOptionsSection, launchSettings(options)); });
}

} // namespace zoot
