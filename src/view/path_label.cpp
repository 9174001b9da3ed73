#include "view/path_label.h"

#include "view/qt_text.h"

#include <QPainter>

namespace talvo {

TPathLabel::TPathLabel() {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMargin(2);
}

void TPathLabel::SetPath(std::string_view path) {
    setText(ToQString(path));
}

void TPathLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const auto area = contentsRect().adjusted(margin(), 0, -margin(), 0);
    painter.drawText(area, Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}

} // namespace talvo
