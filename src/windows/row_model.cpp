/*
 * Matches the model's row count to the container's by adding or removing rows at the end, then
 * reports the texts of all rows as changed.
 */
#include "windows/row_model.h"

#include "view/qt_text.h"

namespace talvo {

QVariant TRowModel::data(const QModelIndex& index, int role) const {
    // While rows are being removed, the container is already shorter than the model.
    if (role != Qt::DisplayRole || static_cast<std::size_t>(index.row()) >= SourceSize())
        return {};
    return ToQString(RowText(index.row()));
}

void TRowModel::Refresh() {
    const auto count = static_cast<int>(SourceSize());
    if (count > rowCount_) {
        // Both ends are inclusive: growing from 3 rows to 5 inserts rows 3 to 4.
        beginInsertRows({}, rowCount_, count - 1);
        rowCount_ = count;
        endInsertRows();
    } else if (count < rowCount_) {
        beginRemoveRows({}, count, rowCount_ - 1);
        rowCount_ = count;
        endRemoveRows();
    }
    if (count > 0)
        emit dataChanged(index(0), index(count - 1));
    emit Changed();
}

} // namespace talvo
