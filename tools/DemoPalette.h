// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

namespace zoot::tools {

// A dark desktop palette, for the screenshots and the tests: Breeze Dark's
// colours, one for each role in every state, as many dark themes give them,
// so that how disabled controls look is left to the program.
QPalette darkPalette();

} // namespace zoot::tools
