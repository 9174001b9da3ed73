/*
 * Turns text with embedded control codes into runs of uniform style and paints them.
 * DrawFormattedText takes the starting style from the painter, lets SplitAttributes cut the text,
 * and passes the runs to DrawRuns. The runs are views into the text passed in, so that text must
 * outlive them.
 */
#include "view/attributed_text.h"

#include "base/line_kind.h"
#include "view/qt_text.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <optional>

namespace talvo {
namespace {

struct CodeEffect {
    bool TextStyle::*Flag; ///< null for a code that only colours
    QRgb Colour;
};

// In a list the italics code falls through to the last case and only changes the colour.
CodeEffect EffectOf(AttributeCode code, AttributePalette palette) {
    const bool inList = palette == AttributePalette::List;
    if (code == AttributeCode::Bold)
        return {&TextStyle::Bold, colours::Maroon};
    if (code == AttributeCode::Underline)
        return {&TextStyle::Underline, inList ? colours::Teal : colours::Blue};
    if (code == AttributeCode::Italics && !inList)
        return {&TextStyle::Italic, colours::Navy};
    return {nullptr, colours::Maroon};
}

void ApplyStyle(QPainter& painter, const TextStyle& style) {
    painter.setPen(QColor(style.Colour));
    // Both sides carry the same colour, so the comparison depends on the font flags alone, and a
    // font that already fits is not set again.
    if (StyleOf(painter.font(), style.Colour) == style)
        return;
    QFont font = painter.font();
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    painter.setFont(font);
}

} // namespace

TextStyle StyleOf(const QFont& font, QRgb colour) {
    return {colour, font.bold(), font.italic(), font.underline()};
}

AttributedText SplitAttributes(std::string_view text, TextStyle start, AttributePalette palette) {
    AttributedText result{.End = start};
    TextStyle& style = result.End;
    std::array<std::optional<QRgb>, ControlCodeCount> colourBefore; // set for the codes that are on
    while (!text.empty()) {
        const std::size_t length = std::find_if(text.begin(), text.end(), IsControlCode) - text.begin();
        if (length > 0) {
            result.Runs.push_back({text.substr(0, length), style});
            text.remove_prefix(length);
            continue;
        }
        const auto effect = EffectOf(AttributeCode{text.front()}, palette);
        auto& before = colourBefore[static_cast<unsigned char>(text.front())];
        // A code's first occurrence saves the colour in force and sets its own; the next one
        // restores what was saved. Starting from black, Bold gives maroon with the flag set, and a
        // second Bold gives black with the flag cleared.
        if (before)
            style.Colour = *std::exchange(before, std::nullopt);
        else
            before = std::exchange(style.Colour, effect.Colour);
        if (effect.Flag)
            style.*effect.Flag = before.has_value();
        text.remove_prefix(1);
    }
    return result;
}

void DrawRuns(QPainter& painter, const QRect& line, const std::vector<TextRun>& runs) {
    const auto metrics = painter.fontMetrics();
    QPointF origin(line.left(), line.top() + (line.height() - metrics.height()) / 2 + metrics.ascent());
    for (const auto& run : runs) {
        if (origin.x() > line.right())
            break;
        ApplyStyle(painter, run.Style);
        const auto text = ToQString(run.Text);
        painter.drawText(origin, text);
        // Measuring costs as much as drawing, and most lines are a single run.
        if (&run != &runs.back())
            origin.rx() += QFontMetricsF(painter.font()).horizontalAdvance(text);
    }
}

void DrawFormattedText(QPainter& painter, const QRect& area, std::string_view text) {
    const auto start = StyleOf(painter.font(), painter.pen().color().rgb());
    painter.save();
    // Intersecting keeps any clip that the caller had already set.
    painter.setClipRect(area, Qt::IntersectClip);
    DrawRuns(painter, area, SplitAttributes(text, start, AttributePalette::List).Runs);
    painter.restore();
}

} // namespace talvo
