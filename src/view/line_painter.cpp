/*
 * Paints stored lines one after another, each split into runs of one style. A line's first byte
 * gives its kind, and with it the colour and the icon or prefix, while a continuation starts in
 * the style that the line before it handed on. Lines must therefore be split in order: `Seek` has
 * to come before the first `DrawNext`, and each split moves on to the next line.
 */
#include "view/line_painter.h"

#include "view/icons.h"
#include "view/line_store.h"

#include <QPainter>

namespace talvo {
namespace {

constexpr int LeftMargin = 2;
constexpr int IconColumn = 40;

struct KindLook {
    LineKind Kind;
    QRgb Colour;
    std::string_view Prefix; ///< stands in for the icon
};

/// The other kinds are black and have no prefix.
constexpr KindLook KindLooks[] = {
    {LineKind::NoteRed, colours::Maroon, "->"}, {LineKind::Join, colours::Green, "***"},
    {LineKind::Part, colours::Green, "***"},    {LineKind::Blue, colours::Blue, ""},
    {LineKind::Mode, colours::Green, "***"},    {LineKind::Kick, colours::Red, "***"},
    {LineKind::NoteBlue, colours::Blue, "***"}, {LineKind::NoteGreen, colours::Green, ""},
    {LineKind::NoteYellow, colours::Olive, ""}, {LineKind::Wallops, colours::Purple, ""},
    {LineKind::Media, colours::Purple, "*"},    {LineKind::CtcpReply, colours::Maroon, ""},
    {LineKind::Action, colours::Teal, "*"},
};

// The cast keeps the bytes of UTF-8 characters, which are negative in a signed char, from passing
// for a kind. A continuation has no kind of its own.
bool HasKind(std::string_view line) {
    return !line.empty() && static_cast<unsigned char>(line.front()) < ContinuationMark;
}

KindLook LookOf(std::string_view line) {
    const auto kind = HasKind(line) ? LineKind{line.front()} : LineKind::Plain;
    for (const auto& look : KindLooks)
        if (look.Kind == kind)
            return look;
    // The kind is kept, so that `Error` is black but still finds its icon.
    return {kind, colours::Black, ""};
}

} // namespace

TLinePainter::TLinePainter(QPainter& painter, const TLineStore& lines, bool showIcons)
    : painter_(painter), lines_(lines), showIcons_(showIcons), iconShift_(painter.fontInfo().pixelSize() % 2),
      plain_(StyleOf(painter.font(), colours::Black)) {}

void TLinePainter::Seek(int index) {
    // A continuation takes its colour from the lines above it, whether they are painted now or not.
    next_ = index;
    while (next_ > 0 && lines_.IsContinuation(next_))
        --next_;
    handedOn_ = plain_;
    while (next_ < index)
        SplitNext();
}

void TLinePainter::DrawNext(QRect area, bool selected) {
    // Must be read before `SplitNext`, which moves `next_` on.
    const auto look = LookOf(lines_.At(next_));
    auto runs = SplitNext().Runs;

    area.setLeft(area.left() + LeftMargin);
    const auto icon = showIcons_ ? LineIcon(look.Kind, painter_.device()->devicePixelRatio()) : QPixmap();
    // A kind without an icon, such as `Mode`, shows its prefix even when icons are on. A
    // continuation has neither. In a row lower than the icon, the icon is left out and no prefix
    // takes its place.
    if (icon.isNull() && !look.Prefix.empty()) {
        runs.insert(runs.begin(), {look.Prefix, plain_});
        runs.front().Style.Colour = look.Colour;
    } else if (!icon.isNull() && area.height() >= LineIconSize.height()) {
        const int iconTop = (area.height() - LineIconSize.height()) / 2 + iconShift_;
        painter_.drawPixmap(QRect(area.topLeft() + QPoint(0, iconTop), LineIconSize), icon);
        area.setLeft(area.left() + IconColumn);
    }

    // By now the area begins behind the icon, which so stays outside the black bar.
    if (selected) {
        painter_.fillRect(area, colours::Black);
        for (auto& run : runs)
            run.Style.Colour = colours::White;
    }
    DrawRuns(painter_, area, runs);
}

AttributedText TLinePainter::SplitNext() {
    const bool continues = lines_.IsContinuation(next_);
    std::string_view line = lines_.At(next_++);
    auto start = continues ? handedOn_ : plain_;
    if (!continues)
        start.Colour = LookOf(line).Colour;
    if (continues || HasKind(line))
        line.remove_prefix(1);

    auto text = SplitAttributes(line, start, AttributePalette::TextView);
    // The first line hands on its colour but not its attributes; a continuation hands on both.
    // `TLineStore::Add` measures bold text by the same rule, so a change here must be made there
    // too.
    handedOn_ = continues ? text.End : plain_;
    handedOn_.Colour = text.End.Colour;
    return text;
}

} // namespace talvo
