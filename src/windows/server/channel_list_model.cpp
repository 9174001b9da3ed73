/*
 * Offers the channel list as rows of text and paints those rows in columns. The model's text,
 * name, count and topic in one string, serves as display data and as what is dragged. The delegate
 * does not use that text but reads the channel from the list by its row number. Both refer to the
 * same list, which has to outlive them.
 */
#include "windows/server/channel_list_model.h"

#include "base/text.h"
#include "tools/favorites/favorites.h"
#include "view/attributed_text.h"
#include "view/qt_text.h"

#include <QMimeData>
#include <QPainter>

namespace talvo {

namespace {

constexpr int NameLeft = 2;
constexpr int CountRight = 182;
constexpr int TopicLeft = 222;
constexpr int Gap = 4;

} // namespace

TChannelListModel::TChannelListModel(const TChannelList& channels) : channels_(channels) {
    // Follow calls the virtual SourceSize, so it has to run here, with channels_ already bound,
    // and not in a base constructor.
    Follow(channels);
}

TRowModel::RowFinder TChannelListModel::Remember(int row) const {
    // The finder owns a copy of the name and looks it up when called, so it gives the row the
    // channel has by then.
    return [this, name = std::string(channels_.At(row).Name)] { return channels_.RowOf(name); };
}

Qt::ItemFlags TChannelListModel::flags(const QModelIndex& index) const {
    return TRowModel::flags(index) | Qt::ItemIsDragEnabled;
}

QStringList TChannelListModel::mimeTypes() const {
    return {ListLineMimeType};
}

QMimeData* TChannelListModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(ListLineMimeType, QByteArray::fromStdString(RowText(indexes.first().row())));
    return data;
}

std::string TChannelListModel::RowText(int row) const {
    const auto channel = channels_.At(row);
    return Concat(channel.Name, " (", channel.Count, ") ", channel.Topic);
}

void TChannelListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const auto channel = channels_.At(index.row());
    const bool selected = option.state & QStyle::State_Selected;
    const QRect row = option.rect;

    painter->save();
    painter->setClipRect(row, Qt::IntersectClip);
    painter->setFont(option.font);
    if (selected) {
        painter->fillRect(row, option.palette.highlight());
        painter->setPen(option.palette.color(QPalette::HighlightedText));
    } else {
        painter->setPen(channel.Marked ? QColor(colours::Maroon) : option.palette.color(QPalette::Text));
    }

    const QString count = ToQString(Concat('(', channel.Count, ')'));
    // The count is aligned to the right: if it is 30 pixels wide, it starts at 152, and the name
    // may take 146 pixels, from 2 to 148. In a row narrower than 182 the count is left out and the
    // name gets the whole width.
    const int countLeft = CountRight - option.fontMetrics.horizontalAdvance(count);
    const bool countFits = row.width() >= CountRight;
    const QString name =
        option.fontMetrics.elidedText(ToQString(RemoveControlCodes(channel.Name)), Qt::ElideRight,
                                      (countFits ? countLeft - Gap : row.width()) - NameLeft);
    constexpr int flags = Qt::AlignVCenter | int{Qt::TextSingleLine};
    painter->drawText(row.adjusted(NameLeft, 0, 0, 0), flags, name);
    if (countFits)
        painter->drawText(row.adjusted(countLeft, 0, 0, 0), flags, count);
    if (row.width() > TopicLeft)
        DrawFormattedText(*painter, row.adjusted(TopicLeft, 0, 0, 0), channel.Topic);
    painter->restore();
}

} // namespace talvo
