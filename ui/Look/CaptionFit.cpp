// SPDX-License-Identifier: MIT
#include "ui/Look/CaptionFit.h"

#include "ui/Look/PictureButton.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>

namespace zoot {

namespace {

// The fonts shrink in steps of this factor, down to the smallest.
constexpr qreal kShrinkStep = 0.01;
// Fonts never shrink below 70% of their design size; at that floor the loop gives up even if a
// caption still overflows.
constexpr qreal kSmallestFactor = 0.7;

// Asks the control's own style where its text goes. The option carries the caption so the style
// can allow for it.
QRect buttonContents(const QAbstractButton *button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(element, &option, button);
}

// The room, in control coordinates, cut short of the controls beside it on
// the right (same parent, rows overlapping), so a caption never touches them.
QRect shortOfNeighbours(const QWidget *control, QRect room)
{
    // A control with no parent has no neighbours to cut its room short.
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return room;
    const QRect own = control->geometry();
    for (const QObject *child : parent->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(child);
        // Only visible child widgets of the same parent count; separate windows and hidden
        // siblings never narrow the room.
        if (!sibling || sibling == control || sibling->isWindow() || !sibling->isVisibleTo(parent))
            continue;
        const QRect other = sibling->geometry();
        const bool sameRow = other.top() <= own.bottom() && other.bottom() >= own.top();
        // Only siblings starting further right count. The offset converts their left edge to
        // control coordinates, and the -2 leaves one blank pixel between them. For example, with
        // the control at x = 100 and a sibling at x = 180, the room ends at 78, pixel 79 stays
        // clear and the sibling starts at 80.
        if (sameRow && other.left() > own.left())
            room.setRight(std::min(room.right(), other.left() - own.left() - 2));
    }
    return room;
}

std::optional<Caption> styledCaptionOf(const QWidget *control)
{
    // Polishing applies the style and fonts before anything is measured. It changes the widget,
    // hence the const_cast.
    const_cast<QWidget *>(control)->ensurePolished();
    if (const auto *box = qobject_cast<const QCheckBox *>(control))
        return Caption{box->text(), buttonContents(box, QStyle::SE_CheckBoxContents)};
    if (const auto *option = qobject_cast<const QRadioButton *>(control))
        return Caption{option->text(), buttonContents(option, QStyle::SE_RadioButtonContents)};
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return Caption{button->text(), buttonContents(button, QStyle::SE_PushButtonContents)};
    // PictureButton is itself a tool button, so it must be tested before QToolButton or its own
    // caption rectangle would never be used.
    if (const auto *picture = qobject_cast<const PictureButton *>(control))
        return Caption{picture->text(), picture->captionRect()};
    if (const auto *tool = qobject_cast<const QToolButton *>(control)) {
        // The text goes under the icon: its room is the button inside its
        // frame line, less the icon.
        const QRect inside = tool->rect().adjusted(1, 1, -1, -1);
        const int icon = tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon ? tool->iconSize().height() : 0;
        return Caption{tool->text(), inside.adjusted(0, icon, 0, 0)};
    }
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        // A negative indent means Qt picks one itself; it is counted here as no indent.
        const int margin = label->margin() + std::max(label->indent(), 0);
        return Caption{label->text(), label->contentsRect().adjusted(margin, margin, -margin, -margin)};
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // The room's width mirrors the label's left inset on the right. For example, with a label
        // at x = 8 in a 200-pixel frame, the room is 184 pixels wide.
        return Caption{frame->title(), QRect(label.left(), label.top(), frame->width() - 2 * label.left(), label.height())};
    }
    return std::nullopt;
}

} // namespace

std::optional<Caption> captionOf(const QWidget *control)
{
    std::optional<Caption> caption = styledCaptionOf(control);
    if (caption)
        caption->room = shortOfNeighbours(control, caption->room);
    return caption;
}

bool captionFits(const QWidget *control)
{
    const std::optional<Caption> caption = captionOf(control);
    // A control with no caption or an empty one counts as fitting, so it never drives the
    // shrinking.
    if (!caption || caption->text.isEmpty())
        return true;
    const QFontMetrics metrics(control->font());
    // The caption is measured as one unbroken line in the control's current font, against both
    // sides of its room.
    return metrics.horizontalAdvance(caption->text) <= caption->room.width() && metrics.height() <= caption->room.height();
}

void fitCaptions(QWidget *window)
{
    QList<QWidget *> captioned;
    bool designFace = true;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const std::optional<Caption> caption = captionOf(control);
        if (!caption || caption->text.isEmpty())
            continue;
        captioned.append(control);
        // QFontInfo names the face actually matched. It differs from the requested family when
        // Tahoma is missing and a substitute is used.
        designFace = designFace && QFontInfo(control->font()).family() == control->font().family();
    }
    if (designFace) // the captions were made to fit it
        return;
    // Every font the window names, its own and its controls': the texts
    // beside the captions (lists, the text box, the status bar) shrink with
    // them, so that the window reads in one scale.
    QList<QWidget *> named{window};
    // The window comes first in the list. Only controls that set their own font are scaled
    // directly; the others inherit the window's font and shrink with it.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->testAttribute(Qt::WA_SetFont))
            named.append(control);
    }
    // Every step scales these design fonts, not the already shrunk ones, so the factors never
    // compound.
    QList<QFont> design;
    for (const QWidget *control : std::as_const(named))
        design.append(control->font());
    const auto scaleTo = [&](qreal factor) {
        for (qsizetype i = 0; i < named.size(); ++i) {
            QFont font = design.at(i);
            font.setPointSizeF(font.pointSizeF() * factor);
            named.at(i)->setFont(font);
        }
    };
    const auto allFit = [&] { return std::all_of(captioned.begin(), captioned.end(), captionFits); };
    // Each check sees the fonts from the previous step: the design fonts first, then 0.99, 0.98
    // and so on. The loop stops at the first factor at which all captions fit, which is the
    // largest one. For example, if the captions fit at 0.95, the fonts are left at 0.95.
    for (qreal factor = 1.0 - kShrinkStep; !allFit() && factor >= kSmallestFactor; factor -= kShrinkStep)
        scaleTo(factor);
}

} // namespace zoot
