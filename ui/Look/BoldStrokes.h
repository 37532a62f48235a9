// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace zoot {

// Gives every control under window whose caption is bold a style that keeps
// the strokes bold at every scale. Where the face has no bold variant (Wine's
// Tahoma), Qt emboldens the regular one by an amount fixed in device pixels,
// so at scale 2 the strokes come out half as much heavier as at scale 1: the
// caption is drawn a second time, shifted right by the rest, as overstriking
// makes a bold face on other platforms. A face with a bold variant is left as
// it is.
void keepBoldStrokes(QWidget *window);

} // namespace zoot
