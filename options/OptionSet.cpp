// SPDX-License-Identifier: MIT
#include "options/OptionSet.h"

namespace zoot {

// Each row's slot starts at its table default: text rows take their Latin-1 default text, number
// rows take defaultNumber.
OptionSet::OptionSet()
{
    for (const OptionRow option : kOptionTable) {
        if (option->isText())
            setText(option, QString::fromLatin1(option->defaultText));
        else
            setNumber(option, option->defaultNumber);
    }
}

} // namespace zoot
