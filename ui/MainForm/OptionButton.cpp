// SPDX-License-Identifier: MIT
#include "ui/MainForm/OptionButton.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace zoot {

namespace {

// Turns an arrow key into a step through the group's ids: 1 for Down and Right, -1 for Up and
// Left, 0 for any other key.
int stepOf(int key)
{
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    default:
        return 0;
    }
}

} // namespace

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    const int step = stepOf(event->key());
    const QButtonGroup *options = group();
    // Other keys, and a button outside any group, get QRadioButton's own handling.
    if (step == 0 || !options) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    event->accept();
    const int count = int(options->buttons().size());
    int id = options->id(this);
    // Past any button that cannot take the selection now.
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the sum from going negative: with 4 buttons at id 0, Up gives (0 - 1
        // + 4) % 4 = 3, the last.
        id = (id + step + count) % count;
        QAbstractButton *next = options->button(id);
        // If count tries find no such button, the key is still accepted and the selection stays.
        if (next && next->isEnabled() && next->isVisibleTo(window())) {
            next->setFocus(Qt::TabFocusReason);
            next->click();
            return;
        }
    }
}

} // namespace zoot
