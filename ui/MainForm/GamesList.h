// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CatalogueEntry.h"

#include <QListView>
#include <QSet>

#include <functional>

namespace zoot {

class CatalogueModel;

// The games list: a single-selection list of catalogue lines kept in catalogue
// order. A scan hands over all its entries at once (already sorted, taken
// without a copy).
class GamesList : public QListView {
    Q_OBJECT
public:
    explicit GamesList(QWidget *parent = nullptr);

    int count() const;

    // Replaces every line with sorted, which must be in catalogue order; no
    // line is selected afterwards.
    void setSortedEntries(QList<CatalogueEntry> sorted);
    // Replaces every line with sorted, in catalogue order, where the user
    // does not see it happen: the selected image stays selected (or, when it
    // is gone, the line now at its place, or the last), and the line at the
    // top of the view stays there. selectedLineChanged is sent only when the
    // selected line is another one, or shows its image anew.
    void updateEntries(QList<CatalogueEntry> sorted);
    // As updateEntries, with the lines of replacedPaths taken out and added
    // put in their places.
    void mergeEntries(const QSet<QString> &replacedPaths, QList<CatalogueEntry> added);
    // The lines, in catalogue order.
    const QList<CatalogueEntry> &entries() const;
    // Replaces every line with lines that no scan made, such as placeholders,
    // given in their catalogue order: sorting them would load the collator's
    // language data for lines that are never shown long.
    void setLines(const QStringList &lines);

    int selectedRow() const;              // -1 when no line is selected
    CatalogueEntry selectedEntry() const; // empty when no line is selected
    void selectRow(int row);

signals:
    // The selected line changed, by mouse, keyboard or program.
    void selectedLineChanged();

private:
    void changeKeepingPlace(const std::function<void(QList<CatalogueEntry> &)> &change);
    int rowOfPath(const QString &relativePath) const;

    CatalogueModel *m_model;
    bool m_quiet = false; // selection changes made by updateEntries are its own to tell
};

} // namespace zoot
