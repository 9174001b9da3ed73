// Draws a favourite as two columns: the channel, and its description with attributes.
#pragma once

#include <QStyledItemDelegate>

namespace talvo {

class TTabListBox;

class TFavoriteDelegate : public QStyledItemDelegate {
public:
    /// The description begins at the first tab stop of `list`.
    explicit TFavoriteDelegate(TTabListBox& list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TTabListBox& list_;
};

} // namespace talvo
