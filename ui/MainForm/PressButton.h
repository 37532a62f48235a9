// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace zoot {

// A push button that acts on the press of any mouse button and tells which;
// keyboard activation does nothing. It is drawn sunk while the mouse button is
// held.
class PressButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void mousePressed(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zoot
