// SPDX-License-Identifier: MIT
#pragma once

#include <QRadioButton>

namespace zoot {

// An option button whose arrow keys walk its group in the order of the
// group's ids, which are the buttons' indexes, top to bottom: Down and Right
// to the next, Up and Left to the previous, round from the last to the first
// and back, selecting each. The keyboard so reaches every option without
// leaving the group; Qt's own arrows go by position and stop at the ends.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zoot
