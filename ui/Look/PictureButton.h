// SPDX-License-Identifier: MIT
#pragma once

#include <QToolButton>

namespace zoot {

// A button showing its picture above its caption, both inside its frame at
// every scale: the caption's lowest ink stays a pixel clear of the frame's
// inner edge, and the picture is centred in the room above its letters. (A
// tool button's own layout gives the caption a fixed share under the picture,
// which a 32-pixel picture leaves too small: at some scales its descenders
// lie on the frame.)
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;

    // Where the caption's line goes, in the button's coordinates.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect insideFrame() const;
    int baseline() const;
};

} // namespace zoot
