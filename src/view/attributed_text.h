// Drawing text whose control codes switch bold, italics, underline and colour on and off.
#pragma once

#include <QColor>
#include <QRect>

#include <string_view>
#include <vector>

class QFont;
class QPainter;

namespace talvo {

namespace colours {
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
inline constexpr QRgb Green = qRgb(0, 128, 0);
inline constexpr QRgb Maroon = qRgb(128, 0, 0);
inline constexpr QRgb Navy = qRgb(0, 0, 128);
inline constexpr QRgb Olive = qRgb(128, 128, 0);
inline constexpr QRgb Purple = qRgb(128, 0, 128);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Teal = qRgb(0, 128, 128);
inline constexpr QRgb White = qRgb(255, 255, 255);
} // namespace colours

/// What the codes mean. Lists know no italics and underline in teal instead of blue.
enum class AttributePalette { TextView, List };

struct TextStyle {
    QRgb Colour = colours::Black;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const TextStyle&) const = default;
};

TextStyle StyleOf(const QFont& font, QRgb colour);

struct TextRun {
    std::string_view Text;
    TextStyle Style;
};

struct AttributedText {
    std::vector<TextRun> Runs; ///< the text between the codes
    TextStyle End;             ///< what is in force after the last character
};

AttributedText SplitAttributes(std::string_view text, TextStyle start, AttributePalette palette);

/// Draws the runs from the left edge of `line`, centred in its height, in the painter's font family and size.
void DrawRuns(QPainter& painter, const QRect& line, const std::vector<TextRun>& runs);

/// For item delegates: draws `text` clipped to `area`, with the list palette, starting in the painter's
/// font and pen colour. The painter is left as it was.
void DrawFormattedText(QPainter& painter, const QRect& area, std::string_view text);

} // namespace talvo
