// SPDX-License-Identifier: MIT
#include "ui/Look/DisabledLook.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace zoot {

namespace {

// 3:1 is the usual least contrast for telling apart the states of a control;
// the colours keep more, so that small text, its strokes covering pixels only
// partly, still stands 3:1 apart as drawn.
constexpr double kStateContrast = 3.5;

double channelLuminance(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &colour)
{
    return 0.2126 * channelLuminance(colour.redF()) + 0.7152 * channelLuminance(colour.greenF())
        + 0.0722 * channelLuminance(colour.blueF());
}

// Contrast ratio of two colours, 1 to 21, from their relative luminance as
// the Web Content Accessibility Guidelines (WCAG 2) define it.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blend(const QColor &from, const QColor &to, double share)
{
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(mix(from.redF(), to.redF())), float(mix(from.greenF(), to.greenF())),
                            float(mix(from.blueF(), to.blueF())));
}

// The disabled text of a role: the palette's own where it stands far enough
// from the enabled text, else the enabled text moved toward its background
// until it does.
QColor disabledText(const QPalette &palette, QPalette::ColorRole text, QPalette::ColorRole background)
{
    const QColor enabled = palette.color(QPalette::Active, text);
    const QColor own = palette.color(QPalette::Disabled, text);
    if (contrastRatio(own, enabled) >= kStateContrast)
        return own;
    const QColor behind = palette.color(QPalette::Active, background);
    for (double share = 0.3; share < 1.0; share += 0.05) {
        const QColor dimmed = blend(enabled, behind, share);
        if (contrastRatio(dimmed, enabled) >= kStateContrast)
            return dimmed;
    }
    return blend(enabled, behind, 0.6); // text and background too alike for more
}

} // namespace

void keepDisabledLook(QWidget *window)
{
    const QPalette desktop = QApplication::palette(window);
    const QColor accent = desktop.color(QPalette::Disabled, QPalette::Highlight);
    const QList<std::pair<QPalette::ColorRole, QColor>> wanted{
        {QPalette::WindowText, disabledText(desktop, QPalette::WindowText, QPalette::Window)},
        {QPalette::Text, disabledText(desktop, QPalette::Text, QPalette::Base)},
        {QPalette::ButtonText, disabledText(desktop, QPalette::ButtonText, QPalette::Button)},
        {QPalette::Highlight, QColor::fromHsl(0, 0, accent.lightness())},
    };
    bool same = true;
    QPalette own; // sets nothing yet: only the roles below are window's own
    for (const auto &[role, colour] : wanted) {
        own.setColor(QPalette::Disabled, role, colour);
        same = same && window->palette().color(QPalette::Disabled, role) == colour;
    }
    if (!same) // else setting it again would only announce another change
        window->setPalette(own);
}

} // namespace zoot
