// SPDX-License-Identifier: MIT
#pragma once

#include <QDebug>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace zoot::fuzz {

// A broken rule is a finding: says which and why, and aborts, which the
// fuzzer records with the input and the replay reports as a failure.
inline void expect(bool holds, const char *rule, const QString &detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "FUZZ FINDING: %s\n%s\n", rule, qPrintable(detail));
    std::abort();
}

// A value for a finding's detail: its text with the characters escaped.
template <typename T>
QString shown(const T &value)
{
    QString text;
    QDebug(&text) << value;
    return text;
}

} // namespace zoot::fuzz
