// SPDX-License-Identifier: MIT
#include "ui/MainForm/StatusPanels.h"

#include "ui/Look/DesignUnits.h"

#include <QLabel>

namespace zoot {

StatusPanels::StatusPanels(QWidget *parent) : QStatusBar(parent)
{
    // No grip is drawn in the bar's corner.
    setSizeGripEnabled(false);
}

QLabel *StatusPanels::addPanel(const QString &key, const QString &text, int widthTwips)
{
    // A child placed by hand, not an item of the bar's layout, which would
    // add spacing and margins the window's layout does not have.
    auto *label = new QLabel(text, this);
    // panel() finds a panel by this name, so when two panels share a key it returns the one added
    // first.
    label->setObjectName(key);
    label->setAccessibleDescription(key);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    label->setIndent(2);
    // The three lists grow together, so index i names the same panel in each.
    m_panels.append(label);
    m_widthsTwips.append(widthTwips);
    m_designTexts.append(text);
    // Every panel is placed again on each add.
    placePanels();
    return label;
}

void StatusPanels::showDesignTexts()
{
    for (qsizetype i = 0; i < m_panels.size(); ++i) {
        m_panels[i]->setText(m_designTexts.at(i));
        m_panels[i]->setEnabled(true);
    }
}

QLabel *StatusPanels::panel(const QString &key) const
{
    for (QLabel *label : m_panels) {
        if (label->objectName() == key)
            return label;
    }
    return nullptr;
}

void StatusPanels::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    // Placing again after each resize keeps every panel at the bar's full height.
    placePanels();
}

void StatusPanels::placePanels()
{
    int leftTwips = 0;
    for (qsizetype i = 0; i < m_panels.size(); ++i) {
        // Both edges come from running twips totals, and the width is their difference, so
        // neighbouring panels meet exactly and px() rounding does not pile up from panel to panel.
        const int right = px(leftTwips + m_widthsTwips.at(i));
        m_panels.at(i)->setGeometry(px(leftTwips), 0, right - px(leftTwips), height());
        leftTwips += m_widthsTwips.at(i);
    }
}

} // namespace zoot
