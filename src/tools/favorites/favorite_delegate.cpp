/*
 * Paints an item's text as two columns, split at the first blank or tab, with the second column
 * starting at the list's first tab stop. A leading mark byte is not drawn but turns the text
 * maroon.
 */
#include "tools/favorites/favorite_delegate.h"

#include "base/text.h"
#include "base/tokens.h"
#include "view/attributed_text.h"
#include "view/qt_text.h"
#include "view/tab_list_box.h"

#include <QPainter>

#include <algorithm>

namespace talvo {
namespace {

constexpr int ItemHeight = 13;
constexpr int Margin = 2;
constexpr std::string_view MaroonMark = "\x01";
constexpr DelimiterSet ChannelEnd = Blanks.With("\t");

} // namespace

TFavoriteDelegate::TFavoriteDelegate(TTabListBox& list) : QStyledItemDelegate(&list), list_(list) {}

void TFavoriteDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const auto item = ToBytes(index.data().toString());
    std::string_view text = item;
    // The prefix is tested first so that it is taken off the text even when the row has the focus
    // and the maroon colour is not used.
    const bool marked = TakePrefix(text, MaroonMark) && !option.state.testFlag(QStyle::State_HasFocus);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const auto channel = NextToken(text, ChannelEnd);

    painter->save();
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    painter->setFont(option.font);
    painter->setPen(marked ? QColor(colours::Maroon)
                           : option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));

    auto area = option.rect.adjusted(Margin, 0, 0, 0);
    const int stop = list_.TabStops().front();
    // With a stop at 100, the channel is clipped to the span from 2 to 100 and the description
    // starts at 102, so a long channel cannot run into it.
    DrawFormattedText(*painter, QRect(area.topLeft(), QSize(stop - Margin, area.height())), channel);
    DrawFormattedText(*painter, area.adjusted(stop, 0, 0, 0), text);
    painter->restore();
}

QSize TFavoriteDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {0, std::max(ItemHeight, option.fontMetrics.height())};
}

} // namespace talvo
