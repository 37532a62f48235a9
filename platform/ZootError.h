// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <stdexcept>

namespace zoot {

// The one error type of the program, and its one rule for failures:
// - An operation returns its value, or throws ZootError with a description a
//   user can act on: what failed, the file or program it concerns, and why.
//   A system call's errno is read by the function that knows what the call
//   was for, and becomes the description there (systemReason()); no error
//   code travels further.
// - An operation that does its job despite a problem returns the problem in
//   its result instead (a default used for an invalid stored value).
// - No operation returns as if it had done what it did not do.
// - Code catches ZootError only to add what it knows to the description, or
//   where it can do without what failed, and says so at the place (a picture
//   folder that cannot be listed gives no pictures).
// - Only windows show messages: the window that started the operation
//   catches the error and shows its description.
class ZootError : public std::runtime_error {
public:
    explicit ZootError(const QString &description)
        : std::runtime_error(description.toStdString()), m_description(description) {}

    const QString &description() const { return m_description; }

private:
    QString m_description;
};

} // namespace zoot
