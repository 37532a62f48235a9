// SPDX-License-Identifier: MIT
#include "ui/MainForm/PressButton.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zoot {

void PressButton::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    event->accept();
    // Sunk until the release, and painted so before what the press starts,
    // which may take a moment. When that opens a modal box, which takes the
    // release, the button loses the focus to it and comes up with that
    // (QAbstractButton::focusOutEvent).
    setDown(true);
    repaint();
    emit mousePressed(event->button());
}

void PressButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Not QPushButton's: the press has done the work, and a click is not wanted.
    event->accept();
    setDown(false);
}

void PressButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace zoot
