#include "view/path_combo_box.h"

#include "view/path_label.h"

#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace talvo {
namespace {

/// Room that the style keeps on either side of the text.
constexpr int TextInset = 1;

} // namespace

QString TPathComboBox::ShownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const auto field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return ElidedPath(WholeText(), fontMetrics(), field.width() - 2 * TextInset);
}

bool TPathComboBox::event(QEvent* event) {
    // Set when asked for, so that it follows the placeholder as well as the choice.
    if (event->type() == QEvent::ToolTip)
        setToolTip(PlainToolTip(WholeText()));
    return QComboBox::event(event);
}

void TPathComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    option.currentText = ShownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QString TPathComboBox::WholeText() const {
    return currentIndex() < 0 ? placeholderText() : currentText();
}

} // namespace talvo
