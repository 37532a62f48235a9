// SPDX-License-Identifier: MIT
#include "ui/MainForm/GamesList.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QScrollBar>

#include <algorithm>

namespace zoot {

// The entries behind the list; the view shows their lines.
class CatalogueModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // A list model has rows only at its root; any valid parent, being an item itself, has none.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(entries.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // An index past the end of entries yields an empty value instead of reading outside the
        // list.
        if (!index.isValid() || index.row() >= entries.size())
            return {};
        // The line is also what assistive tools read out; every other role stays empty.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return entries.at(index.row()).line;
        return {};
    }

    void reset(QList<CatalogueEntry> sorted)
    {
        // The sorted list is moved into entries inside change, so it is handed over rather than
        // copied.
        change([&sorted](QList<CatalogueEntry> &lines) { lines = std::move(sorted); });
    }

    template <typename Change>
    void change(const Change &change)
    {
        // Every change is told to the views as a whole reset. Views never see entries half
        // changed, but the reset drops the selection, which changeKeepingPlace puts back.
        beginResetModel();
        change(entries);
        endResetModel();
    }

    QList<CatalogueEntry> entries;
};

GamesList::GamesList(QWidget *parent) : QListView(parent), m_model(new CatalogueModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of the same font, so the view can size them all from one.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // m_quiet holds this back while changeKeepingPlace resets and reselects, so that it can send
    // one signal of its own at the end.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_quiet)
            emit selectedLineChanged();
    });
}

int GamesList::count() const
{
    return m_model->rowCount();
}

void GamesList::setSortedEntries(QList<CatalogueEntry> sorted)
{
    m_model->reset(std::move(sorted));
}

void GamesList::setLines(const QStringList &lines)
{
    QList<CatalogueEntry> entries;
    // The lines keep the given order; nothing here sorts them.
    for (const QString &line : lines)
        entries.append(entryOfLine(line));
    m_model->reset(std::move(entries));
}

void GamesList::updateEntries(QList<CatalogueEntry> sorted)
{
    changeKeepingPlace([&sorted](QList<CatalogueEntry> &entries) { entries = std::move(sorted); });
}

void GamesList::mergeEntries(const QSet<QString> &replacedPaths, QList<CatalogueEntry> added)
{
    changeKeepingPlace([&](QList<CatalogueEntry> &entries) { mergeCatalogue(entries, replacedPaths, std::move(added)); });
}

void GamesList::changeKeepingPlace(const std::function<void(QList<CatalogueEntry> &)> &change)
{
    const int selected = selectedRow();
    const CatalogueEntry selectedBefore = selectedEntry();
    // The line at the viewport's top-left corner, and how far it is scrolled out: its top is 0, or
    // for example -5 when its first 5 pixels are hidden.
    const QModelIndex top = indexAt(QPoint(0, 0));
    const QString topPath = top.isValid() ? m_model->entries.at(top.row()).relativePath : QString();
    const int topOffset = top.isValid() ? visualRect(top).top() : 0;

    m_quiet = true;
    m_model->change(change);
    int row = -1;
    // The old selection is found again by path. When that path is gone, the same row number is
    // used, clamped: row 7 of a list that now has 5 lines becomes row 4.
    if (selected >= 0 && count() > 0) {
        row = rowOfPath(selectedBefore.relativePath);
        if (row < 0)
            row = std::min(selected, count() - 1);
        selectRow(row);
    }
    if (top.isValid() && count() > 0) {
        const int topRow = rowOfPath(topPath);
        const QModelIndex newTop = m_model->index(topRow >= 0 ? topRow : std::min(top.row(), count() - 1));
        scrollTo(newTop, QAbstractItemView::PositionAtTop);
        // Where the view scrolls by pixels, a line partly scrolled out stays so.
        if (verticalScrollMode() == QAbstractItemView::ScrollPerPixel)
            verticalScrollBar()->setValue(verticalScrollBar()->value() - topOffset);
    }
    m_quiet = false;
    // The signal is sent once, after m_quiet is cleared, and only if a different entry ended up
    // selected.
    if (row >= 0 && selectedEntry() != selectedBefore)
        emit selectedLineChanged();
}

const QList<CatalogueEntry> &GamesList::entries() const
{
    return m_model->entries;
}

int GamesList::rowOfPath(const QString &relativePath) const
{
    // A linear search that returns the first entry with that path.
    const auto found = std::find_if(m_model->entries.cbegin(), m_model->entries.cend(),
                                    [&](const CatalogueEntry &entry) { return entry.relativePath == relativePath; });
    return found == m_model->entries.cend() ? -1 : int(found - m_model->entries.cbegin());
}

int GamesList::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    // Single selection leaves at most one selected row.
    return selected.isEmpty() ? -1 : selected.first().row();
}

CatalogueEntry GamesList::selectedEntry() const
{
    const int row = selectedRow();
    return row < 0 ? CatalogueEntry() : m_model->entries.at(row);
}

void GamesList::selectRow(int row)
{
    // Setting the current index as well as the selection lets the keyboard go on from this row.
    selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
}

} // namespace zoot
