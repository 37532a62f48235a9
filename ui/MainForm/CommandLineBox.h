// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QTextEdit;

namespace zoot {

// A modal box that shows a command line to read, check and copy, whole and
// without scrolling while the screen has room for it. Its lines end between
// the words the command line splits into; a word wider than a line (a long
// path) is cut after a "/" where it has one. What is copied is the command
// line's own text, without the line ends, so it pastes as one line.
class CommandLineBox : public QDialog {
    Q_OBJECT
public:
    CommandLineBox(const QString &title, const QString &commandLine, QWidget *owner);

    QTextEdit *text = nullptr;
};

} // namespace zoot
