// SPDX-License-Identifier: MIT
#include "tools/DemoPalette.h"

namespace zoot::tools {

// Builds a dark palette from the fixed role colours below; roles not listed keep a default
// QPalette's values. The looks test checks lit status panels and the disabled volume slider
// against it.
QPalette darkPalette()
{
    QPalette palette;
    // PlaceholderText alone has alpha 128, so it blends about half-way into what lies under it.
    const QList<std::pair<QPalette::ColorRole, QColor>> colours{
        {QPalette::Window, QColor(49, 54, 59)},       {QPalette::WindowText, QColor(239, 240, 241)},
        {QPalette::Base, QColor(35, 38, 41)},         {QPalette::AlternateBase, QColor(49, 54, 59)},
        {QPalette::Text, QColor(239, 240, 241)},      {QPalette::Button, QColor(49, 54, 59)},
        {QPalette::ButtonText, QColor(239, 240, 241)}, {QPalette::BrightText, QColor(255, 255, 255)},
        {QPalette::Light, QColor(64, 70, 76)},        {QPalette::Midlight, QColor(56, 62, 67)},
        {QPalette::Mid, QColor(37, 40, 44)},          {QPalette::Dark, QColor(27, 30, 32)},
        {QPalette::Shadow, QColor(18, 20, 21)},       {QPalette::Highlight, QColor(61, 174, 233)},
        {QPalette::HighlightedText, QColor(239, 240, 241)}, {QPalette::Link, QColor(41, 128, 185)},
        {QPalette::ToolTipBase, QColor(49, 54, 59)},  {QPalette::ToolTipText, QColor(239, 240, 241)},
        {QPalette::PlaceholderText, QColor(239, 240, 241, 128)},
    };
    // setColor without a group sets the role in every colour group, so Disabled and Inactive take
    // the Active colours.
    for (const auto &[role, colour] : colours)
        palette.setColor(role, colour);
    return palette;
}

} // namespace zoot::tools
