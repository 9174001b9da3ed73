// A font as the settings keep it: "name,size,style", for example "system,9,0000".
#pragma once

#include <string>
#include <string_view>

namespace talvo {

struct FontStyle {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    bool operator==(const FontStyle&) const = default;
};

struct FontSetting {
    std::string Name = "system";
    int Size = 9; ///< in points
    FontStyle Style;

    bool operator==(const FontSetting&) const = default;
};

/// Whether the face name stands for the desktop's default font.
bool IsDefaultFontName(std::string_view name);

/// "1" or "0" for bold, italic, underline and strikeout.
std::string FontStyleToText(const FontStyle& style);

/// A text that has not exactly four characters gives no style.
FontStyle TextToFontStyle(std::string_view text);

std::string FontSettingToText(const FontSetting& font);

/// An empty text gives `current`, and a size that is no number keeps the size of `current`.
FontSetting TextToFontSetting(std::string_view text, const FontSetting& current);

} // namespace talvo
