// SPDX-License-Identifier: MIT
#include "ui/Look/PictureButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>

namespace zoot {

QRect PictureButton::insideFrame() const
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return rect().adjusted(frame, frame, -frame, -frame);
}

int PictureButton::baseline() const
{
    // The caption's lowest ink a pixel clear of the frame's inner edge.
    return insideFrame().bottom() - 1 - std::max(fontMetrics().tightBoundingRect(text()).bottom(), 0);
}

QRect PictureButton::captionRect() const
{
    const QRect inside = insideFrame();
    return QRect(inside.left(), baseline() - fontMetrics().ascent(), inside.width(), fontMetrics().height());
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The frame as the style draws it, then the picture and the caption.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    // The picture may reach into the caption's line down to a pixel above its
    // tallest letters, as the line's ascent leaves room above them.
    const QRect caption = captionRect();
    const int inkTop = baseline() + fontMetrics().tightBoundingRect(text()).top();
    const QRect above(insideFrame().topLeft(), QPoint(insideFrame().right(), inkTop - 2));
    const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : underMouse() ? QIcon::Active : QIcon::Normal;
    icon().paint(&painter, QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, iconSize().boundedTo(above.size()), above),
                 Qt::AlignCenter, mode);
    painter.drawItemText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

} // namespace zoot
