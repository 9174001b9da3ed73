/*
 * Checks how a store cuts text into lines that fit a view, and which lines it keeps. Wrapped adds
 * one text to a fresh store, checks on the way that joining the pieces gives the text back, and
 * returns the pieces. A piece after the first starts with More.
 */
#include "base/line_kind.h"
#include "view/line_store.h"
#include "view/qt_text.h"

#include <gmock/gmock.h>

#include <cmath>

namespace talvo {
namespace {

using testing::ElementsAre;

constexpr auto More = ContinuationMark;

StringList LinesOf(const TLineStore& store) {
    StringList lines;
    for (int i = 0; i < store.Count(); ++i)
        lines.push_back(store.At(i));
    return lines;
}

StringList Wrapped(std::string_view text, int viewWidth, const QFont& font = {}) {
    TLineStore store(font);
    store.Add(text, viewWidth);
    // Only trailing spaces may be lost. For four spaces find_last_not_of gives npos, and npos + 1
    // is 0, so an empty text is expected.
    EXPECT_THAT(store.Joined(), ElementsAre(text.substr(0, text.find_last_not_of(' ') + 1)));
    return LinesOf(store);
}

TEST(LineStoreTest, WrapsAtWordsAndFillsUpLoneWords) {
    const QFont font("DejaVu Sans Mono", 9);
    const double cell = QFontMetricsF(font).horizontalAdvance('m');
    // 40 pixels are not available to the text, and the extra half column keeps rounding from
    // changing the count of ten.
    const int tenColumns = 40 + static_cast<int>(std::round(10.5 * cell));
    const std::pair<std::string, StringList> cases[] = {
        {"", {""}},
        {"    ", {""}},
        {"\x07", {"\x07"}},
        {"ab cd efgh      ", {"ab cd efgh"}},
        {"ab cd  efghij k", {"ab cd", Concat(More, "  efghij k")}},
        {"ab cdefghijklm", {"ab cdefghi", Concat(More, "jklm")}},
        {"abcdefghijklmnopqrstu", {"abcdefghij", Concat(More, "klmnopqrst"), Concat(More, "u")}},
        {"ééééééééééé\xe9", {"éééééééééé", Concat(More, "é\xe9")}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Wrapped(text, tenColumns, font), lines);

    // A line with a kind loses 80 pixels instead of 40, so the first piece still holds ten
    // letters, while the continuation has room for the 13 that are left.
    const auto withKind = Wrapped(Concat(LineKind::Join, "abcdefghijklmnopqrstuvw"), tenColumns + 40, font);
    EXPECT_THAT(withKind, ElementsAre(Concat(LineKind::Join, "abcdefghij"), Concat(More, "klmnopqrstuvw")));
}

TEST(LineStoreTest, NoWidthAndNoLengthLosesTextOrCutsACharacter) {
    EXPECT_THAT(Wrapped("a日😀", 0), ElementsAre("a", Concat(More, "日"), Concat(More, "😀")));

    std::string longWord;
    for (int i = 0; i < 1000; ++i)
        longWord += "日";
    // The view is wide enough for the whole word, so the byte limit does the cutting; it must not
    // fall inside a 日, which takes three bytes.
    for (const auto& line : Wrapped(Concat(LineKind::Plain, longWord), 100000)) {
        EXPECT_LE(line.size(), 255u);
        EXPECT_EQ(ToBytes(ToQString(line)), line);
    }
}

TEST(LineStoreTest, BoldTextStaysInsideTheView) {
    QFont bold;
    bold.setBold(true);
    const auto lines = Wrapped(Concat(LineKind::Plain, AttributeCode::Bold, std::string(300, 'n')), 1000);
    EXPECT_LT(QFontMetricsF(bold).horizontalAdvance(ToQString(lines[0].substr(2))), 1000 - 80);
}

TEST(LineStoreTest, KeepsTheNewest150Lines) {
    TLineStore store({});
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(store.Add(Concat(i), 500), 0);
    // Width 0 makes two lines of ab, so 0 and 1 go and Add returns the 2 it dropped.
    EXPECT_EQ(store.Add("ab", 0), 2);
    EXPECT_EQ(store.Count(), 150);
    EXPECT_EQ(store.At(0), "2");
}

} // namespace
} // namespace talvo
