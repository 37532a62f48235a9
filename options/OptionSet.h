// SPDX-License-Identifier: MIT
#pragma once

#include "options/OptionTable.h"

#include <QString>

namespace zoot {

// A value for every remembered option: a number (check value, index or
// slider position) or, for the text option, a text. A new set holds the
// defaults of the option table.
class OptionSet {
public:
    OptionSet();

    int number(OptionRow option) const { return m_numbers[option.index()]; }
    const QString &text(OptionRow option) const { return m_texts[option.index()]; }
    void setNumber(OptionRow option, int value) { m_numbers[option.index()] = value; }
    void setText(OptionRow option, const QString &value) { m_texts[option.index()] = value; }

    bool operator==(const OptionSet &) const = default;

private:
    std::array<int, kOptionTable.size()> m_numbers{};
    std::array<QString, kOptionTable.size()> m_texts;
};

} // namespace zoot
