// The server's list of channels as the rows of a list, and how such a row is drawn.
#pragma once

#include "session/channel_list.h"
#include "windows/row_model.h"

#include <QStyledItemDelegate>

namespace talvo {

class TChannelListModel : public TRowModel {
public:
    explicit TChannelListModel(const TChannelList& channels);

    RowFinder Remember(int row) const override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

private:
    std::size_t SourceSize() const override { return channels_.Size(); }
    std::string RowText(int row) const override;

    const TChannelList& channels_;
};

class TChannelListDelegate : public QStyledItemDelegate {
public:
    TChannelListDelegate(const TChannelList& channels, QObject* parent)
        : QStyledItemDelegate(parent), channels_(channels) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const TChannelList& channels_;
};

} // namespace talvo
