#include "view/char_widths.h"

#include "base/line_kind.h"

namespace talvo {
namespace {

/// More than any language needs, and a bound for a peer that sends all of Unicode.
constexpr std::size_t MostRemembered = 16384;

} // namespace

TCharWidths::TCharWidths(const QFont& font) : metrics_(font) {}

float TCharWidths::Learn(char32_t character) {
    if (character < ascii_.size())
        return ascii_[character] = Measure(character);
    if (const auto known = others_.find(character); known != others_.end())
        return known->second;
    if (others_.size() == MostRemembered)
        others_.clear();
    return others_[character] = Measure(character);
}

float TCharWidths::Measure(char32_t character) const {
    // Asking for a control code would send Qt searching through every installed font.
    const char32_t shown = character < ControlCodeCount ? U' ' : character;
    return static_cast<float>(metrics_.horizontalAdvance(QString::fromUcs4(&shown, 1)));
}

} // namespace talvo
