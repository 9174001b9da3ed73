#include "view/segment_glyphs.h"

#include <QPainter>
#include <QPolygonF>

#include <span>
#include <string_view>

namespace talvo {
namespace {

constexpr QRgb Lit = qRgb(0, 255, 255);
constexpr QRgb Unlit = qRgb(0, 40, 44);

// The segments are named by letters, and a glyph lists those that are lit.
//
//     aaaaaaa       aaa
//    f i j k b     f   b
//     ggg hhh       ggg
//    e l m n c     e   c
//     dddoddd       ddd

constexpr QLineF LargeSegments[] = {
    {2.5, 2.5, 12.5, 2.5}, {12.5, 2.5, 12.5, 9.5}, {12.5, 9.5, 12.5, 17.5}, {2.5, 17.5, 12.5, 17.5},
    {2.5, 9.5, 2.5, 17.5}, {2.5, 2.5, 2.5, 9.5},   {2.5, 9.5, 7.9, 9.5},    {7.1, 9.5, 12.5, 9.5},
    {3.2, 3, 7.2, 9.4},    {7.5, 2.8, 7.5, 9.8},   {11.8, 3, 7.8, 9.4},     {7.2, 9.8, 3.2, 17},
    {7.5, 9.2, 7.5, 17.2}, {7.8, 9.8, 11.8, 17},   {5.5, 17.5, 9.5, 17.5},
};

constexpr QLineF SmallSegments[] = {
    {1.5, 1.5, 6.5, 1.5},  {6.5, 1.5, 6.5, 6.5}, {6.5, 6.5, 6.5, 11.5}, {1.5, 11.5, 6.5, 11.5},
    {1.5, 6.5, 1.5, 11.5}, {1.5, 1.5, 1.5, 6.5}, {1.5, 6.5, 6.5, 6.5},
};

// clang-format off
constexpr std::string_view LargeGlyphs[] = {
    "", "jo", "fj", "bcdghjm", "acdfghjm", "cfghikln", "adegikn", "j", // blank ! " # $ % & '
    "kn", "il", "ghijklmn", "ghjm", "l", "gh", "o", "kl", // ( ) * + , - . /
    "abcdefkl", "bck", "abdegh", "abcdh", "bcfgh", "acdfgh", "acdefgh", "abc", // 0 1 2 3 4 5 6 7
    "abcdefgh", "abcdfgh", "jm", "jl", "gkn", "dgh", "hil", "abhm", // 8 9 : ; < = > ?
    "abdefhj", "abcefgh", "abcdhjm", "adef", "abcdjm", "adefg", "aefg", "acdefh", // @ A B C D E F G
    "bcefgh", "adjm", "bcde", "efgkn", "def", "bcefik", "bcefin", "abcdef", // H I J K L M N O
    "abefgh", "abcdefn", "abefghn", "acdfgh", "ajm", "bcdef", "efkl", "bcefln", // P Q R S T U V W
    "ikln", "ikm", "adkl", "adef", "in", "abcd", "ln", "d", // X Y Z [ \ ] ^ _
};
// clang-format on

constexpr std::string_view SmallGlyphs[] = {
    "", "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg",
};

struct GlyphStrip {
    QSize Cell;
    char32_t FirstCharacter;
    std::span<const std::string_view> Glyphs;
    std::span<const QLineF> Segments;
    qreal Thickness;
};

GlyphStrip StripOf(TDigitStyles style) {
    if (style == ds16x20)
        return {{16, 20}, ' ', LargeGlyphs, LargeSegments, 1.8};
    return {{8, 13}, '/', SmallGlyphs, SmallSegments, 1.4};
}

/// A bar with pointed ends that leaves a small gap to its neighbours.
QPolygonF ShapeOf(const QLineF& segment, qreal thickness) {
    const auto unit = segment.unitVector();
    const QPointF along = QPointF(unit.dx(), unit.dy()) * thickness / 2;
    const QPointF across(along.y(), -along.x());
    const auto from = segment.p1() + along / 3;
    const auto to = segment.p2() - along / 3;
    return {
        {from, from + along + across, to - along + across, to, to - along - across, from + along - across}};
}

} // namespace

QSize GlyphSize(TDigitStyles style) {
    return StripOf(style).Cell;
}

int GlyphIndex(TDigitStyles style, char32_t character) {
    const auto strip = StripOf(style);
    const bool held =
        character >= strip.FirstCharacter && character - strip.FirstCharacter < strip.Glyphs.size();
    return held ? static_cast<int>(character - strip.FirstCharacter) : 0;
}

void DrawGlyph(QPainter& painter, const QPoint& topLeft, TDigitStyles style, int index) {
    const auto strip = StripOf(style);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Unlit));
    for (const auto& segment : strip.Segments)
        painter.drawPolygon(ShapeOf(segment.translated(topLeft), strip.Thickness));
    painter.setBrush(QColor(Lit));
    for (const char name : strip.Glyphs[index])
        painter.drawPolygon(ShapeOf(strip.Segments[name - 'a'].translated(topLeft), strip.Thickness));
}

} // namespace talvo
