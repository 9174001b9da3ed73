/*
 * Turns a font into the text that the settings keep, and back. Both directions rely on the same
 * order of fields and of style flags, so a change to one needs the same change in the other.
 */
#include "base/font_setting.h"

#include "base/text.h"
#include "base/tokens.h"

namespace talvo {

bool IsDefaultFontName(std::string_view name) {
    return name.empty() || EqualsIgnoreCase(name, "system") || EqualsIgnoreCase(name, "MS Sans Serif");
}

std::string FontStyleToText(const FontStyle& style) {
    std::string text;
    // Bold with underline gives "1010".
    for (const bool on : {style.Bold, style.Italic, style.Underline, style.StrikeOut})
        text += on ? '1' : '0';
    return text;
}

FontStyle TextToFontStyle(std::string_view text) {
    if (text.size() != 4)
        return {};
    // Anything but "1" counts as off.
    return {text[0] == '1', text[1] == '1', text[2] == '1', text[3] == '1'};
}

std::string FontSettingToText(const FontSetting& font) {
    return Concat(font.Name, ',', font.Size, ',', FontStyleToText(font.Style));
}

FontSetting TextToFontSetting(std::string_view text, const FontSetting& current) {
    if (text.empty())
        return current;
    constexpr DelimiterSet comma(",");
    FontSetting font;
    // Each call takes its token off the front of `text`, so these three must stay in this order.
    // Only the size falls back on `current`: "Arial" alone gets no style.
    font.Name = NextToken(text, comma);
    font.Size = TextToNumber(NextToken(text, comma), current.Size);
    font.Style = TextToFontStyle(NextToken(text, comma));
    return font;
}

} // namespace talvo
