// SPDX-License-Identifier: MIT
#include "ui/MainForm/CommandLineBox.h"

#include "launch/CommandWords.h"

#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zoot {

namespace {

constexpr int kTextWidth = 440;

// Where the shown lines after the first begin, as positions in the command
// line. A word keeps the white space after it on its line, so that no line
// is wider than width even where the space shows as a selection. A line ends
// before a word that would not fit; a word wider than a whole line starts a
// line of its own and is cut after its last "/" that fits, or else after its
// last character that fits.
QList<qsizetype> lineStarts(const QString &commandLine, const QFontMetricsF &metrics, const QTextOption &layout,
                            qreal width)
{
    QList<qsizetype> starts;
    qsizetype lineStart = 0;
    const auto fits = [&](qsizetype end) {
        return metrics.horizontalAdvance(commandLine.mid(lineStart, end - lineStart), layout) <= width;
    };
    const auto newLine = [&](qsizetype at) {
        starts.append(at);
        lineStart = at;
    };
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, commandLine);
    const QList<CommandWord> words = commandWords(commandLine);
    for (qsizetype w = 0; w < words.size(); ++w) {
        const qsizetype end = w + 1 < words.size() ? words.at(w + 1).start : commandLine.size();
        if (words.at(w).start > lineStart && w > 0 && !fits(end))
            newLine(words.at(w).start);
        while (!fits(end)) {
            // The longest part that fits, never less than one character.
            characters.setPosition(lineStart);
            qsizetype cut = characters.toNextBoundary();
            for (qsizetype next = characters.toNextBoundary(); next > 0 && next < end && fits(next);
                 next = characters.toNextBoundary())
                cut = next;
            const qsizetype slash = commandLine.lastIndexOf(u'/', cut - 1);
            newLine(slash > lineStart ? slash + 1 : cut);
        }
    }
    return starts;
}

// The text box: shows the command line in lines no wider than it is told,
// and copies the command line's own characters, without the line breaks.
class CommandLineText : public QTextEdit {
public:
    CommandLineText(QString commandLine, QWidget *parent) : QTextEdit(parent), m_commandLine(std::move(commandLine)) {}

    void showInLinesOf(qreal width)
    {
        m_breaks = lineStarts(m_commandLine, QFontMetricsF(font(), this), document()->defaultTextOption(), width);
        QString shown = m_commandLine;
        for (qsizetype k = m_breaks.size() - 1; k >= 0; --k)
            shown.insert(m_breaks.at(k), u'\n');
        setPlainText(shown);
    }

protected:
    QMimeData *createMimeDataFromSelection() const override
    {
        const qsizetype from = inCommandLine(textCursor().selectionStart());
        auto *data = new QMimeData;
        data->setText(m_commandLine.mid(from, inCommandLine(textCursor().selectionEnd()) - from));
        return data;
    }

private:
    // A position in the shown text as one in the command line: the k-th
    // break put in stands at its place plus k.
    qsizetype inCommandLine(qsizetype shown) const
    {
        qsizetype before = 0;
        while (before < m_breaks.size() && m_breaks.at(before) + before < shown)
            ++before;
        return shown - before;
    }

    QString m_commandLine;
    QList<qsizetype> m_breaks;
};

} // namespace

CommandLineBox::CommandLineBox(const QString &title, const QString &commandLine, QWidget *owner) : QDialog(owner)
{
    setWindowTitle(title);
    setModal(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // As wide as the screen lets it be, and as high: the whole command line
    // shows without scrolling unless the screen is too small for it.
    const QRect screen = (owner ? owner->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QMargins margins = layout->contentsMargins();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int mostHeight = screen.height() - titleBar - margins.top() - margins.bottom() - layout->spacing()
                           - buttons->sizeHint().height();
    const int mostWidth = screen.width() - margins.left() - margins.right();

    auto *edit = new CommandLineText(commandLine, this);
    text = edit;
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setLineWrapMode(QTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setAccessibleName(QStringLiteral("Command line"));
    const int frame = 2 * edit->frameWidth();
    const qreal margin = edit->document()->documentMargin();
    const qreal room = mostWidth - frame - 2 * margin; // for the lines, with no scroll bar
    qreal lineWidth = std::min<qreal>(kTextWidth, room);
    edit->showInLinesOf(lineWidth);
    const int textHeight = int(std::ceil(edit->document()->size().height()));
    const bool scrolls = textHeight + frame > mostHeight;
    const int scrollBar = scrolls ? edit->verticalScrollBar()->sizeHint().width() : 0;
    if (lineWidth > room - scrollBar) { // a narrow screen
        lineWidth = room - scrollBar;
        edit->showInLinesOf(lineWidth);
    }
    edit->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setFixedSize(int(std::ceil(lineWidth + 2 * margin)) + frame + scrollBar, std::min(textHeight + frame, mostHeight));

    layout->addWidget(edit);
    layout->addWidget(buttons);
}

} // namespace zoot
