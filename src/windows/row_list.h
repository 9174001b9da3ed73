// A list box for very long lists, whose selection and scroll position follow their rows through changes.
#pragma once

#include "windows/row_model.h"

#include <QTableView>

namespace talvo {

/// A table of one column, because a list view lays out every row after each change.
class TRowList : public QTableView {
    Q_OBJECT

public:
    /// Takes over `model`.
    explicit TRowList(TRowModel* model, QWidget* parent = nullptr);

    /// From the top.
    std::vector<int> SelectedRows() const;

signals:
    /// Other rows are selected, or the selected ones may have changed.
    void SelectionChanged();

protected:
    void changeEvent(QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    /// What is to be found again after a change.
    struct TMarks {
        std::vector<TRowModel::RowFinder> Selected;
        TRowModel::RowFinder Current;
        TRowModel::RowFinder Top;
    };

    void FitRowHeight();
    void RememberRows();
    void FollowRows();
    void SelectRows(std::vector<int> rows);

    TRowModel& model_;
    std::optional<TMarks> marks_; ///< during a change
};

} // namespace talvo
