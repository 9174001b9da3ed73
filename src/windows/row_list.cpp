/*
 * Keeps the selection, the current row and the scroll position with their entries while the model
 * changes. RememberRows runs before a change and turns them into finders; FollowRows runs after
 * it, asks the finders where the rows have gone and puts everything back. In between marks_ is
 * set, which holds back the signals that Qt's selection model sends on the way. One
 * SelectionChanged at the end stands for them all.
 */
#include "windows/row_list.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace talvo {

namespace {

constexpr int RowPadding = 2;

// Gives nothing both for an empty finder, where nothing was remembered, and for a row that is
// gone.
std::optional<int> Find(const TRowModel::RowFinder& finder) {
    const auto row = finder ? finder() : std::nullopt;
    return row ? std::optional(static_cast<int>(*row)) : std::nullopt;
}

} // namespace

TRowList::TRowList(TRowModel* model, QWidget* parent) : QTableView(parent), model_(*model) {
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultSectionSize(horizontalHeader()->minimumSectionSize());
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lets FitRowHeight go below the style's own minimum height.
    verticalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the scroll bar's value a row number, as RememberRows and FollowRows take it to be.
    setVerticalScrollMode(ScrollPerItem);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    FitRowHeight();

    // A view does not own the model it is given, so the parent is what deletes it.
    model->setParent(this);
    setModel(model);
    connect(model, &TRowModel::AboutToChange, this, &TRowList::RememberRows);
    connect(model, &TRowModel::Changed, this, &TRowList::FollowRows);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!marks_)
            emit SelectionChanged();
    });
}

std::vector<int> TRowList::SelectedRows() const {
    std::vector<int> rows;
    for (const auto& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    // Ranges come in no fixed order.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TRowList::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitRowHeight();
}

QModelIndex TRowList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // In a table, Home and End stay in their row unless Ctrl is held.
    const bool toAnEnd = action == MoveHome || action == MoveEnd;
    return QTableView::moveCursor(action, toAnEnd ? modifiers | Qt::ControlModifier : modifiers);
}

void TRowList::FitRowHeight() {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPadding);
}

void TRowList::RememberRows() {
    marks_ = TMarks{};
    for (const int row : SelectedRows())
        marks_->Selected.push_back(model_.Remember(row));
    if (currentIndex().isValid() && !marks_->Selected.empty())
        marks_->Current = model_.Remember(currentIndex().row());
    // A list that shows its beginning goes on showing it.
    if (const int top = verticalScrollBar()->value(); top > 0 && top < model_.rowCount())
        marks_->Top = model_.Remember(top);
}

void TRowList::FollowRows() {
    if (!marks_)
        return;
    // Read before setCurrentIndex, which may scroll and also changes the selection; SelectRows
    // therefore comes after it.
    const int top = Find(marks_->Top).value_or(verticalScrollBar()->value());
    const bool hadSelection = !marks_->Selected.empty();
    if (const auto current = Find(marks_->Current); current && *current != currentIndex().row())
        setCurrentIndex(model_.index(*current));

    std::vector<int> rows;
    for (const auto& finder : marks_->Selected)
        if (const auto row = Find(finder))
            rows.push_back(*row);
    SelectRows(std::move(rows));

    // Brings the scroll bar's range up to the new row count, since setValue would cut top down to
    // the old one.
    updateGeometries();
    verticalScrollBar()->setValue(top);
    marks_.reset();
    if (hadSelection)
        emit SelectionChanged();
}

void TRowList::SelectRows(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    QItemSelection selection;
    for (auto first = rows.begin(); first != rows.end();) {
        // Finds the end of a run: 3, 4, 5, 9 gives the ranges 3 to 5 and 9 to 9.
        const auto gap = std::adjacent_find(first, rows.end(), [](int a, int b) { return b != a + 1; });
        const auto last = gap == rows.end() ? gap - 1 : gap;
        selection.select(model_.index(*first), model_.index(*last));
        first = last + 1;
    }
    // Replacing one selection by another would compare every range of the one with every range of the other.
    clearSelection();
    selectionModel()->select(selection, QItemSelectionModel::Select);
}

} // namespace talvo
