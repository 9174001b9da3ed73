/*
 * Shows a path in the room there is, shortened when it is painted. The label's text stays the
 * whole path, so each repaint starts from it and a wider label shows more again.
 */
#include "view/path_label.h"

#include "view/qt_text.h"

#include <QPainter>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>

namespace talvo {

QString ElidedPath(const QString& path, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    // The last name says which file or folder this is, so the folders before it give way first.
    if (const auto slash = path.lastIndexOf('/', -2); slash > 0) {
        const auto last = path.mid(slash);
        const auto before =
            metrics.elidedText(path.left(slash), Qt::ElideMiddle, width - metrics.horizontalAdvance(last));
        // The shortened folders can come back empty or still be too wide when the last name takes
        // nearly all the room.
        if (!before.isEmpty() && metrics.horizontalAdvance(before + last) <= width)
            return before + last;
    }
    return metrics.elidedText(path, Qt::ElideLeft, width);
}

QString PlainToolTip(const QString& text) {
    // Text that looks like markup is escaped and then shown as markup, with its blanks kept and no
    // wrapping.
    return Qt::mightBeRichText(text) ? "<p style='white-space:pre'>" + text.toHtmlEscaped() : text;
}

TPathLabel::TPathLabel() {
    setTextFormat(Qt::PlainText);
    // The size hint is ignored, so a long path does not widen the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMargin(2);
}

void TPathLabel::SetPath(std::string_view path) {
    const auto text = ToQString(path);
    setText(text);
    setToolTip(PlainToolTip(text));
}

void TPathLabel::GrowToPath() {
    constexpr int LongestShownPath = 80;
    // Lets the size hint count again, so the maximum below is needed to hold a long path back.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const auto margins = contentsMargins();
    const int edges = 2 * (frameWidth() + margin()) + margins.left() + margins.right();
    // In a large font, or on a small screen, the window must still fit on the screen.
    setMaximumWidth(std::min(fontMetrics().averageCharWidth() * LongestShownPath + edges,
                             screen()->availableGeometry().width() * 3 / 4));
}

QString TPathLabel::ShownText() const {
    return ElidedPath(text(), fontMetrics(), TextArea().width());
}

void TPathLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    // Takes over the label's horizontal alignment, but the text is centred vertically whatever the
    // label says.
    painter.drawText(TextArea(), Qt::AlignVCenter | (alignment() & Qt::AlignHorizontal_Mask), ShownText());
}

QRect TPathLabel::TextArea() const {
    return contentsRect().adjusted(margin(), 0, -margin(), 0);
}

} // namespace talvo
