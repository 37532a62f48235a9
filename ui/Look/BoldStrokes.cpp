// SPDX-License-Identifier: MIT
#include "ui/Look/BoldStrokes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zoot {

namespace {

// FreeType's emboldening widens a stroke by this share of the pixel size.
constexpr qreal kEmboldenShare = 1.0 / 24.0;

bool emboldenedByQt(const QFont &font)
{
    const QString family = QFontInfo(font).family();
    const QStringList styles = QFontDatabase::styles(family);
    return std::none_of(styles.begin(), styles.end(),
                        [&](const QString &style) { return QFontDatabase::bold(family, style); });
}

class BoldStrokesStyle : public QProxyStyle {
public:
    explicit BoldStrokesStyle(QObject *parent) : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
        setParent(parent);
    }

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole role) const override
    {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
        const QTransform toDevice = painter->deviceTransform();
        const qreal scale = std::sqrt(std::abs(toDevice.determinant()));
        // Nothing more is drawn at scale 1 or below, for a caption that is not bold, or for a face
        // that has a real bold variant; in those cases the single draw above is the whole caption.
        if (scale <= 1.0 || !painter->font().bold() || !emboldenedByQt(painter->font()))
            return;
        // The rest is in logical units, so it comes out as (scale - 1) / 24 of the pixel size in
        // device pixels. For example, at scale 2 with a 24-pixel font, rest is 0.5 × 24 / 24 = 0.5
        // logical units, which is one device pixel.
        const qreal rest = (scale - 1.0) / scale * QFontInfo(painter->font()).pixelSize() * kEmboldenShare;
        // Saving and restoring keeps the shift off whatever the caller paints next with this
        // painter.
        painter->save();
        painter->translate(rest, 0);
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
        painter->restore();
    }
};

} // namespace

void keepBoldStrokes(QWidget *window)
{
    QStyle *style = nullptr;
    // Fonts are read at the moment of the call, so call this after the window's fonts are final.
    // The style is made once and only when a bold control exists, and every bold control shares
    // it.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->font().bold())
            continue;
        if (!style)
            style = new BoldStrokesStyle(window);
        control->setStyle(style);
    }
}

} // namespace zoot
