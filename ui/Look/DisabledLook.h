// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace zoot {

// Gives window a palette whose disabled controls look disabled whatever the
// desktop's palette says (a dark theme often gives one colour per role for
// every state): a disabled text stands at least 3.5:1 from the enabled text
// of its role, moved toward its background, so that a lit status panel is
// told from an unlit one; and a disabled control's accent (the highlight, the
// filled part of a slider's groove) is grey. Only those colours are set on
// window, so it follows the application palette in all others; call again
// when that changes.
void keepDisabledLook(QWidget *window);

} // namespace zoot
