/*
 * Paints a vector symbol over the frame that the base tool button draws. `Outline` describes the
 * symbol in a square of 10 units, and `paintEvent` scales and centres that square in whatever size
 * the button has. The colour is the palette's button text, so the symbol of a disabled button
 * greys with the rest.
 */
#include "tools/glyph_button.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace talvo {
namespace {

/// Glyphs are drawn on a square of this many units.
constexpr qreal GlyphSize = 10;

// Arrows come as three open points; filling the path closes them.
QPainterPath Shape(std::initializer_list<QPolygonF> polygons) {
    QPainterPath path;
    for (const auto& polygon : polygons)
        path.addPolygon(polygon);
    return path;
}

QPolygonF Bar(qreal left, qreal width) {
    return QRectF(left, 0, width, GlyphSize);
}

// A `tip` left of the `base` turns the arrow round, as in `Arrow(6, 1)`.
QPolygonF Arrow(qreal base, qreal tip) {
    return QList<QPointF>{{base, 0}, {tip, GlyphSize / 2}, {base, GlyphSize}};
}

QPolygonF ArrowUp(qreal base, qreal tip) {
    return QList<QPointF>{{0, base}, {GlyphSize / 2, tip}, {GlyphSize, base}};
}

QPainterPath Outline(Glyph glyph) {
    switch (glyph) {
    case Glyph::Close:
        return Shape({QRectF(0, 3.5, 10, 3)});
    case Glyph::Roll:
        return Shape({ArrowUp(4, -1), ArrowUp(6, 11)});
    case Glyph::Play:
        return Shape({Arrow(1, 10)});
    case Glyph::Pause:
        return Shape({Bar(1, 3), Bar(6, 3)});
    case Glyph::Stop:
        return Shape({Bar(0, 10)});
    case Glyph::Next:
        // Symbols may leave the square a little: this one spans -1 to 11.
        return Shape({Arrow(-1, 4), Arrow(4, 9), Bar(9, 2)});
    case Glyph::Previous:
        return Shape({Bar(-1, 2), Arrow(6, 1), Arrow(11, 6)});
    case Glyph::Step:
        return Shape({Bar(0, 2), Arrow(4, 10)});
    case Glyph::Back:
        return Shape({Arrow(6, 0), Bar(8, 2)});
    case Glyph::Eject:
        return Shape({ArrowUp(6, 0), QRectF(0, 8, 10, 2)});
    case Glyph::Record:
        break;
    }
    QPainterPath disc;
    disc.addEllipse(0, 0, GlyphSize, GlyphSize);
    return disc;
}

} // namespace

TGlyphButton::TGlyphButton(Glyph glyph, const QString& hint, QSize size) : glyph_(glyph) {
    setFixedSize(size);
    setToolTip(hint);
    setAccessibleName(hint);
}

void TGlyphButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);

    // Half the shorter side: a button of 30 by 24 gives 1.2, a symbol 12 pixels high.
    const qreal scale = std::min(width(), height()) / 2.0 / GlyphSize;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    painter.scale(scale, scale);
    // Applied to the points first: it puts the middle of the square at the origin, so that scaling
    // keeps it centred.
    painter.translate(-GlyphSize / 2, -GlyphSize / 2);
    painter.fillPath(Outline(glyph_), palette().buttonText());
}

} // namespace talvo
