/*
 * Paints a caption as a row of equally wide glyph cells inside a frame of up to two bevels.
 * `Cells` turns the caption into glyph numbers, and both the size hint and the painting ask it
 * anew, so they agree on the number of cells. The setters therefore just store their value and ask
 * for a new layout and a repaint.
 */
#include "view/digital_panel.h"

#include "base/text.h"
#include "base/utf8.h"
#include "view/qt_text.h"

#include <QPainter>

#include <algorithm>

#include <qdrawutil.h>

namespace talvo {
namespace {

/// How much of `spare` room goes in front of the text. A text that is too long keeps its beginning.
int RoomInFront(Qt::AlignmentFlag alignment, int spare) {
    // Whatever is neither left nor right counts as centred: a spare of 3 puts 1 in front and
    // leaves 2 behind. A negative spare must not get through, as the insert in `Cells` would take
    // it for a huge count.
    if (spare <= 0 || alignment == Qt::AlignLeft)
        return 0;
    return alignment == Qt::AlignRight ? spare : spare / 2;
}

} // namespace

TDigitalPanel::TDigitalPanel(const DigitalPanelLook& look, QWidget* parent) : QWidget(parent), look_(look) {
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void TDigitalPanel::SetLook(const DigitalPanelLook& look) {
    look_ = look;
    updateGeometry();
    update();
}

void TDigitalPanel::SetCaption(std::string_view caption) {
    caption_ = caption;
    setAccessibleName(ToQString(caption));
    updateGeometry();
    update();
}

std::vector<int> TDigitalPanel::Cells() const {
    std::vector<int> cells;
    const auto text = UpperCase(caption_);
    for (std::string_view rest = text; !rest.empty();)
        cells.push_back(GlyphIndex(look_.DigitStyle, NextCharacter(rest)));
    if (look_.FixedDigits > 0) {
        const int spare = look_.FixedDigits - static_cast<int>(cells.size());
        // A caption of 5 characters in 8 cells, aligned right, gets three cells of glyph 0 here.
        // The resize then fills the end with 0, or cuts surplus characters off it.
        cells.insert(cells.begin(), RoomInFront(look_.Alignment, spare), 0);
        cells.resize(look_.FixedDigits);
    }
    return cells;
}

QSize TDigitalPanel::sizeHint() const {
    const auto glyph = GlyphSize(look_.DigitStyle);
    // One more bevel width on either side keeps the glyphs off the frame. The default look has a
    // frame of 1, and so edges of 4.
    const int edges = 2 * (FrameWidth() + look_.BevelWidth);
    return {static_cast<int>(Cells().size()) * glyph.width() + edges, glyph.height() + edges};
}

void TDigitalPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), look_.Color);
    DrawBevel(painter, look_.BevelOuter, 0);
    // The inner bevel lies within the outer one and the border: two bevels of 1 and a border of 3
    // make a frame of 5 and an inset of 4.
    DrawBevel(painter, look_.BevelInner, FrameWidth() - look_.BevelWidth);

    const auto inside = rect().marginsRemoved(QMargins() + FrameWidth());
    const auto glyph = GlyphSize(look_.DigitStyle);
    const auto cells = Cells();
    const int spare = inside.width() - 2 * look_.BevelWidth - static_cast<int>(cells.size()) * glyph.width();
    QPoint topLeft(inside.left() + look_.BevelWidth + RoomInFront(look_.Alignment, spare),
                   (height() - glyph.height()) / 2);
    painter.setClipRect(inside);
    for (const int cell : cells) {
        DrawGlyph(painter, topLeft, look_.DigitStyle, cell);
        topLeft.rx() += glyph.width();
    }
}

int TDigitalPanel::FrameWidth() const {
    const int bevels = (look_.BevelOuter != Bevel::None) + (look_.BevelInner != Bevel::None);
    return bevels * look_.BevelWidth + look_.BorderWidth;
}

void TDigitalPanel::DrawBevel(QPainter& painter, Bevel bevel, int inset) const {
    if (bevel != Bevel::None)
        qDrawShadePanel(&painter, rect().marginsRemoved(QMargins() + inset), palette(),
                        bevel == Bevel::Lowered, look_.BevelWidth);
}

} // namespace talvo
