// SPDX-License-Identifier: MIT
#pragma once

#include <QLatin1String>

#include <algorithm>
#include <array>
#include <concepts>
#include <string_view>

namespace zoot {

// Check values as they are stored; list and group indexes are -1 for none.
inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;
inline constexpr int kGrayed = 2;

// The buttons of the two option groups, by index: the sound, and the
// hardware mode (top to bottom).
inline constexpr int kNoSound = 0;
inline constexpr int kAdLib = 1;
inline constexpr int kAutoEnableCgb = 0;
inline constexpr int kForceCgb = 1;
inline constexpr int kForceGb = 2;
inline constexpr int kSuperGameBoy = 3;

// What values of an option are valid.
enum class OptionRule {
    CheckValue, // 0, 1 or 2
    Range,      // between the option's lowest and highest
    ListIndex,  // -1 (none) or a line of the control's list
    Background, // a list index; one past the end means the first line
    GroupIndex, // a button of the control's group
    Text,       // any text
};

// How a launch saves an option.
enum class OptionSave {
    Value,        // the value as it is
    AdLibOrNot,   // "1" when AdLib is selected, else "0"
    WhenSelected, // the index, and only when a button is selected
};

// One remembered option: its store key, which is also the name of its
// control in the main window; its default; its valid values; and how a
// launch saves it.
struct Option {
    const char *key;
    OptionRule rule;
    int defaultNumber = 0;             // every rule but Text
    const char *defaultText = nullptr; // Text
    int lowest = 0;                    // Range
    int highest = 0;
    OptionSave save = OptionSave::Value;

    QLatin1String name() const { return QLatin1String(key); }
    bool isText() const { return rule == OptionRule::Text; }
};

namespace option {
using enum OptionRule;
inline constexpr Option BackgroundCombo{.key = "BackgroundCombo", .rule = Background};
inline constexpr Option VolumeCheck{.key = "VolumeCheck", .rule = CheckValue};
inline constexpr Option VolumeSlider{.key = "VolumeSlider", .rule = Range, .defaultNumber = 10, .lowest = 0, .highest = 15};
inline constexpr Option StereoCheck{.key = "StereoCheck", .rule = CheckValue};
inline constexpr Option StereoCombo{.key = "StereoCombo", .rule = ListIndex, .defaultNumber = 1};
inline constexpr Option ResCombo{.key = "ResCombo", .rule = ListIndex};
inline constexpr Option BackgroundCheck{.key = "BackgroundCheck", .rule = CheckValue};
inline constexpr Option SoundOption{.key = "SoundOption", .rule = GroupIndex, .defaultNumber = kNoSound, .save = OptionSave::AdLibOrNot};
inline constexpr Option CgbOption{.key = "CgbOption", .rule = GroupIndex, .save = OptionSave::WhenSelected};
inline constexpr Option NoCRCCheck{.key = "NoCRCCheck", .rule = CheckValue};
inline constexpr Option TwoPlayersCheck{.key = "TwoPlayersCheck", .rule = CheckValue};
inline constexpr Option AltCmdCheck{.key = "AltCmdCheck", .rule = CheckValue};
inline constexpr Option AltCmdText{.key = "AltCmdText", .rule = Text, .defaultText = "SNESKey ZOOT /a"};
} // namespace option

// One row of the option table: an option and its place in the table, which
// is where OptionSet keeps its value. An option converts to its row while
// the program is compiled, so an option outside the table does not compile.
class OptionRow {
public:
    consteval OptionRow(const Option &option);

    constexpr const Option &operator*() const { return *m_option; }
    constexpr const Option *operator->() const { return m_option; }
    constexpr size_t index() const { return m_index; }

private:
    constexpr OptionRow(const Option *option, size_t index) : m_option(option), m_index(index) {}
    template <std::same_as<Option>... Options>
    friend consteval std::array<OptionRow, sizeof...(Options)> numberedRows(const Options *...options);

    const Option *m_option;
    size_t m_index;
};

template <std::same_as<Option>... Options>
consteval std::array<OptionRow, sizeof...(Options)> numberedRows(const Options *...options)
{
    size_t index = 0;
    return {OptionRow(options, index++)...};
}

// The options in the order they are restored.
inline constexpr std::array kOptionTable = numberedRows(
    &option::BackgroundCombo, &option::VolumeCheck, &option::VolumeSlider, &option::StereoCheck,
    &option::StereoCombo, &option::ResCombo, &option::BackgroundCheck, &option::SoundOption, &option::CgbOption,
    &option::NoCRCCheck, &option::TwoPlayersCheck, &option::AltCmdCheck, &option::AltCmdText);

// Options are told apart by their keys: compilers need not compare addresses
// while they compile (GCC does not, with the sanitizers).
consteval OptionRow::OptionRow(const Option &option) : m_option(&option), m_index(kOptionTable.size())
{
    for (const OptionRow &row : kOptionTable) {
        if (std::string_view(row.m_option->key) == std::string_view(option.key))
            *this = row;
    }
    if (m_index == kOptionTable.size())
        throw "the option is not a row of kOptionTable";
}

// The order a launch saves the options in, which is not the order they are
// restored in: the sound option and the mode come last, as a launch looks at
// them last.
inline constexpr std::array<OptionRow, kOptionTable.size()> kSaveOrder{
    option::TwoPlayersCheck, option::NoCRCCheck,  option::AltCmdCheck,     option::AltCmdText,
    option::VolumeCheck,     option::VolumeSlider, option::StereoCheck,    option::StereoCombo,
    option::ResCombo,        option::BackgroundCombo, option::BackgroundCheck, option::SoundOption,
    option::CgbOption,
};
static_assert(
    [] {
        std::array<int, kOptionTable.size()> saves{};
        for (const OptionRow &row : kSaveOrder)
            ++saves[row.index()];
        return std::all_of(saves.begin(), saves.end(), [](int count) { return count == 1; });
    }(),
    "a launch saves every option of the table once");

} // namespace zoot
