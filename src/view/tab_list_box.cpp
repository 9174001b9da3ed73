/*
 * Draws list items as columns whose stops follow the width of the box. `SetTabPercentages` parses
 * and stores percentages, and `TabStops` turns them into pixels anew at each call, so a resize
 * needs no bookkeeping. The delegate asks for these stops whenever it paints an item.
 */
#include "view/tab_list_box.h"

#include "base/text.h"
#include "base/tokens.h"
#include "view/attributed_text.h"
#include "view/controls.h"
#include "view/qt_text.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace talvo {
namespace {

constexpr std::size_t MostStops = 10;
constexpr int LargestPercentage = 200;
constexpr int TextMargin = 2;
constexpr int DefaultTabColumns = 8;
constexpr auto Spaces = Blanks.With("\t");

/// A value ends at the first comma, and only when there is none at the first blank.
std::string_view NextValue(std::string_view& text) {
    // "10, 40 70" yields "10", then "40", then "70". In "10 40, 70" the comma decides, and the
    // first value is "10 40". Tabs are trimmed but don't separate.
    auto end = text.find(',');
    if (end == text.npos)
        end = text.find(' ');
    const auto value = text.substr(0, end);
    text = end == text.npos ? "" : Trimmed(text.substr(end + 1), Spaces);
    return Trimmed(value, Spaces);
}

class TColumnDelegate : public QStyledItemDelegate {
public:
    explicit TColumnDelegate(TTabListBox* box) : QStyledItemDelegate(box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& given,
               const QModelIndex& index) const override {
        auto option = given;
        initStyleOption(&option, index);
        // With its text taken out, the style draws just the rest of the item, such as the
        // background and selection. The columns follow on top.
        const auto columns = std::exchange(option.text, {}).split('\t');
        box_->style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, box_);

        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        auto stops = box_->TabStops();
        // After this, column `i` starts at `stops[i]`. Stops of 30 and 120 give 0, 30, 120, and a
        // fourth column starts eight average characters after 120.
        stops.insert(stops.begin(), 0);
        while (std::ssize(stops) < columns.size())
            stops.push_back(stops.back() + DefaultTabColumns * option.fontMetrics.averageCharWidth());
        for (qsizetype i = 0; i < columns.size(); ++i) {
            auto area = option.rect.adjusted(TextMargin + stops[i], 0, 0, 0);
            // The margin is taken off again, so a column ends where the next stop begins. The last
            // column runs to the right edge.
            if (i + 1 < columns.size())
                area.setWidth(stops[i + 1] - stops[i] - TextMargin);
            DrawFormattedText(*painter, area, ToBytes(columns[i]));
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {0, option.fontMetrics.height() + TextMargin};
    }

private:
    TTabListBox* box_;
};

} // namespace

TTabListBox::TTabListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new TColumnDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    UseLightGround(this);
}

std::optional<std::string> TTabListBox::SetTabPercentages(std::string_view text) {
    std::vector<int> values;
    text = Trimmed(text, Spaces);
    // The body runs at least once, so an empty text goes through `ParseNumber` too. A comma at the
    // end adds no value, and nothing after the tenth value is read.
    do {
        const auto word = NextValue(text);
        const auto value = ParseNumber(word);
        if (!value)
            return Concat('\'', word, "' is not a valid integer value");
        if (*value < 0 || *value > LargestPercentage)
            return "Tab percentage values must be between 0 and 200";
        if (!values.empty() && *value <= values.back())
            return "Tab percentage values must be in increasing order";
        values.push_back(static_cast<int>(*value));
    } while (!text.empty() && values.size() < MostStops);
    // Stored only once the loop has finished, so an error leaves the former stops whole.
    percentages_ = std::move(values);
    viewport()->update();
    return std::nullopt;
}

std::string TTabListBox::TabPercentages() const {
    std::string text;
    for (const int percentage : percentages_)
        text += Concat(text.empty() ? "" : ", ", percentage);
    return text.empty() ? "0" : text;
}

std::vector<int> TTabListBox::TabStops() const {
    std::vector<int> stops;
    for (const int percentage : percentages_) {
        // As values rise strictly, 0 can only come first, and it means no stops at all.
        // `TabPercentages` accordingly writes "0" for an empty list.
        if (percentage == 0)
            break;
        stops.push_back(qRound(width() * percentage / 100.0));
    }
    return stops;
}

} // namespace talvo
