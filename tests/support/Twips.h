// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

namespace zoot::test {

// A rectangle of the windows' layout, given in twips, 15 to a pixel.
inline QRect twips(int l, int t, int w, int h)
{
    return QRect(qRound(l / 15.0), qRound(t / 15.0), qRound(w / 15.0), qRound(h / 15.0));
}

} // namespace zoot::test
