/*
 * Checks the conversions between the program's byte strings and Qt's paths, captions and fonts,
 * mostly as round trips or as tables of input and result.
 */
#include "view/qt_text.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

namespace talvo {
namespace {

TEST(QtTextTest, EveryPathSurvivesTheRoundTrip) {
    // The skull's second UTF-16 unit is DC80, \xed\xb2\x80 spells that same unit alone, and
    // \xef\xbb\xbf is a byte order mark, which must not be swallowed.
    for (const std::string path :
         {"", "/tmp/é日", "caf\xe9/\x81\xff", "💀\x80", "\xed\xb2\x80", "\xef\xbb\xbfx"})
        EXPECT_EQ(PathToBytes(PathToQString(path)), path);
    EXPECT_EQ(PathToQString("/tmp/é日"), "/tmp/é日");
}

TEST(QtTextTest, ACaptionIsShortAndHasNeitherAccessKeyNorShortcutColumn) {
    EXPECT_EQ(ToCaption("r&d\t\x02!"), "r&&d!");
    const auto abridged = ToCaption("#" + std::string(8000, 'x') + ":me");
    EXPECT_TRUE(abridged.size() == 64 && abridged.startsWith("#x") && abridged.endsWith("x:me"));
}

TEST(QtTextTest, FontSettingsAreReadLeniently) {
    const FontSetting current{"Current", 12, {.Italic = true}};
    // An empty text keeps the current font and a bad size the current size, but missing styles, or
    // styles that are not four digits, become 0000 and not the current 0100.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Current,12,0100"},
        {"Arial,10", "Arial,10,0000"},
        {"Arial,10,101", "Arial,10,0000"},
        {"Arial,10,1001", "Arial,10,1001"},
        {"Arial,big,0010", "Arial,12,0010"},
    };
    for (const auto& [text, read] : cases)
        EXPECT_EQ(FontSettingToText(TextToFontSetting(text, current)), read);
}

TEST(QtTextTest, FontsSurviveTheRoundTripAndSystemIsTheDesktopFont) {
    for (const auto& font : {FontSetting{}, FontSetting{"DejaVu Serif", 14, {true, false, true, true}}})
        EXPECT_EQ(ToFontSetting(ToQFont(font)), font);
    EXPECT_EQ(ToQFont({"MS Sans Serif"}).family(), QGuiApplication::font().family());
}

} // namespace
} // namespace talvo
