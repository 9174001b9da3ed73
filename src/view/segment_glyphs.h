// The characters of a segment display.
#pragma once

#include <QSize>

class QPainter;
class QPoint;

namespace talvo {

/// `ds16x20` has the characters 32 to 95 in fourteen segments, `ds08x13` the digits in seven.
enum TDigitStyles { ds16x20, ds08x13 };

QSize GlyphSize(TDigitStyles style);

/// The number of the glyph that shows `character`: 0, a dark cell, when the style has none for it.
int GlyphIndex(TDigitStyles style, char32_t character);

void DrawGlyph(QPainter& painter, const QPoint& topLeft, TDigitStyles style, int index);

} // namespace talvo
