/*
 * Exercises the scrolling text view through its lines, scroll bar, pixels and the clipboard, then
 * the attribute splitter and the icons. The fixture sets font and size and puts the word untouched
 * on the clipboard, so a Drag that copies nothing gives that word back. Releasing the mouse copies
 * the selected rows, which is also how TopLine learns what is in view.
 */
#include "base/line_kind.h"
#include "view/attributed_text.h"
#include "view/controls.h"
#include "view/icons.h"
#include "view/text_scroller.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

namespace talvo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

std::string Words(int count) {
    std::string text = "word";
    while (--count > 0)
        text += " word";
    return text;
}

class TextScrollerTest : public testing::Test {
protected:
    TextScrollerTest() {
        QFont font;
        // Keeps the pixels of a letter in the exact text colour, which FirstColumnWith looks for.
        font.setStyleStrategy(QFont::NoAntialias);
        view.SetFont(font);
        view.resize(400, 200);
        QApplication::clipboard()->setText("untouched");
    }

    void Show() {
        view.show();
        view.grab();
    }

    void AddNumbers(int count) {
        for (int i = 0; i < count; ++i)
            view.AddLine(Concat(LineKind::Plain, next++));
    }

    QPoint PointIn(int row) const { return {60, row * view.LineHeight() + 1}; }

    std::string Drag(int fromRow, int toRow, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(view.viewport(), button, {}, PointIn(fromRow));
        QTest::mouseMove(view.viewport(), PointIn(toRow));
        QTest::mouseRelease(view.viewport(), button, {}, PointIn(toRow));
        return QApplication::clipboard()->text().toStdString();
    }

    std::string TopLine() { return Drag(0, 0); }

    /// Paints nothing but this row.
    QImage Row(int row) {
        return view.viewport()->grab({0, row * view.LineHeight(), 380, view.LineHeight()}).toImage();
    }

    static int FirstColumnWith(const QImage& image, QRgb colour, int from = 0) {
        for (int x = from; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) == colour)
                    return x;
        return -1;
    }

    TTextScroller view;
    // Runs on over several AddNumbers calls, so no two numbered lines are alike and TopLine can
    // tell them apart.
    int next = 0;
};

TEST_F(TextScrollerTest, EarlyLinesAreWrappedToTheRealWidth) {
    view.resize(50, 50);
    // Added before the view is shown, at a width that must not count.
    view.AddLine(Words(40));
    view.AddLine("");
    view.resize(400, 200);
    Show();
    const auto early = view.Lines();

    view.Clear();
    view.AddLine(Words(40));
    view.AddLine("");
    EXPECT_EQ(early, view.Lines());
    EXPECT_GT(early.size(), 3u);
}

TEST_F(TextScrollerTest, RewrapsOnRequestOrOnResize) {
    Show();
    view.AddLine(Words(20));
    view.AddLine("");
    const auto narrow = view.Lines();

    view.resize(99, 200);
    // 99 pixels are too few to wrap to, so the lines stay as they are. The resize after it changes
    // nothing either, as auto wrap is off.
    view.Rewrap();
    view.resize(2000, 200);
    EXPECT_EQ(view.Lines(), narrow);

    view.Rewrap();
    // An empty line comes back from a rewrap as -, so only the number of lines is compared below.
    EXPECT_THAT(view.Lines(), ElementsAre(Words(20), "-"));

    view.SetAutoWrap(true);
    view.resize(400, 200);
    EXPECT_THAT(view.Lines(), SizeIs(narrow.size()));
}

TEST_F(TextScrollerTest, FollowsNewLinesOnlyFromTheEnd) {
    Show();
    const auto* bar = view.verticalScrollBar();
    const auto rangeHolds = [&](int lines) {
        // The range may settle only in the event loop, hence the wait. Maximum plus page step is
        // the height of the whole text.
        return QTest::qWaitFor([&] { return bar->maximum() + bar->pageStep() == lines * view.LineHeight(); });
    };
    AddNumbers(100);
    ASSERT_TRUE(rangeHolds(100));
    EXPECT_EQ(bar->value(), bar->maximum());

    view.PageUp();
    const auto reading = TopLine();
    AddNumbers(20);
    EXPECT_TRUE(rangeHolds(120));
    EXPECT_EQ(TopLine(), reading);

    AddNumbers(50); // the oldest 20 go
    // Asked both before and after the range settles: 20 lines vanish above the reader, and the
    // position has to move with them at once.
    EXPECT_EQ(TopLine(), reading);
    EXPECT_TRUE(rangeHolds(150));
    EXPECT_EQ(TopLine(), reading);

    view.resize(400, 210);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(TextScrollerTest, CopiesTheSelectedLinesAsPlainText) {
    Show();
    EXPECT_EQ(Drag(0, 0), "untouched");
    view.AddLine(Concat(LineKind::Join, HighlightMark, "caf\xe9", HighlightMark));
    view.AddLine(Concat("日本", AttributeCode::Bold, "語"));
    view.AddLine("");

    EXPECT_EQ(Drag(5, 5), "untouched");
    EXPECT_EQ(Drag(0, 0, Qt::RightButton), "untouched");
    view.SetSelectable(false);
    EXPECT_EQ(Drag(0, 1), "untouched");
    view.SetSelectable(true);

    // Row 8 is past the end, so the selection stops at the last line. The kind and the highlight
    // marks go, the Bold code stays, a stray \xe9 becomes é, and the empty line adds no line
    // break.
    EXPECT_EQ(Drag(0, 8), "café\r\n日本\x02語");
    EXPECT_EQ(Drag(0, 0), "café");
    EXPECT_EQ(Drag(1, -3), "café\r\n日本\x02語");
}

TEST_F(TextScrollerTest, SurvivesAClearDuringASelection) {
    Show();
    AddNumbers(3);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, PointIn(2));
    // The selection is painted black across the row, also to the right of the text.
    EXPECT_EQ(Row(2).pixel(300, 0), colours::Black);
    view.Clear();
    QTest::mouseMove(view.viewport(), PointIn(0));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, PointIn(0));
    EXPECT_EQ(QApplication::clipboard()->text(), "untouched");
}

TEST_F(TextScrollerTest, RightClickOpensTheHostsMenu) {
    QMenu menu;
    menu.addAction("Item");
    AttachPopupMenu(&view, &menu);
    Show();
    QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, {5, 5});
    QApplication::sendEvent(view.viewport(), &click);
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(TextScrollerTest, AKindShowsItsIconOrElseItsPrefix) {
    Show();
    view.AddLine(Concat(LineKind::Join, "H"));
    view.AddLine(Concat(LineKind::Mode, "H"));
    view.AddLine(Concat(LineKind::NoteGreen, "***H"));
    const auto prefixed = Row(2);
    // Without its icon, Join looks just like a NoteGreen line whose text begins with ***.
    EXPECT_EQ(Row(0), prefixed);

    view.SetShowIcons(true);
    EXPECT_EQ(Row(1), prefixed);
    // H has an upright left stem, so its first green column is where the text starts.
    EXPECT_NEAR(FirstColumnWith(Row(0), colours::Green), 43, 1);
    EXPECT_NE(Row(0).pixel(4, view.LineHeight() / 2), colours::White);
}

TEST_F(TextScrollerTest, AWrappedLineKeepsItsColourAndLeavesTheNextLineAlone) {
    Show();
    view.AddLine(Concat(LineKind::Plain, "next"));
    view.AddLine(Concat(LineKind::Blue, Words(30), AttributeCode::Bold, "!"));
    view.AddLine(Concat(LineKind::Plain, "next"));
    const int last = static_cast<int>(view.Lines().size()) - 1;
    const auto page = view.viewport()->grab().toImage();

    // Row paints a single row, so a continuation must find its colour without the rows above being
    // painted along with it.
    for (int row = 0; row <= last; ++row)
        EXPECT_EQ(Row(row), page.copy(0, row * view.LineHeight(), 380, view.LineHeight())) << row;
    EXPECT_GE(FirstColumnWith(Row(3), colours::Blue), 0);
    // The Bold code before the ! is never closed, yet must end with its line.
    EXPECT_EQ(Row(last), Row(0));
}

TEST(AttributedTextTest, CodesToggleAndGiveBackTheirColour) {
    const auto stylesOf = [](std::string_view text, AttributePalette palette) {
        std::vector<TextStyle> styles;
        for (const auto& run : SplitAttributes(text, {colours::Green}, palette).Runs)
            styles.push_back(run.Style);
        return styles;
    };
    // Six letters give six runs, as codes side by side make no empty run. The second \x1f gives
    // back the colour of the bold code, which is still on.
    constexpr auto text = "g\x02h\x1fi\x1fj\x02\x16k\x16\x05l";
    const TextStyle plain{colours::Green};
    const TextStyle marked{colours::Maroon};
    const TextStyle bold{.Colour = colours::Maroon, .Bold = true};
    EXPECT_THAT(stylesOf(text, AttributePalette::TextView),
                ElementsAre(plain, bold, TextStyle{colours::Blue, true, false, true}, bold,
                            TextStyle{.Colour = colours::Navy, .Italic = true}, marked));
    // With this palette \x16 changes the colour only, without italics, and the underlined run is
    // teal instead of blue.
    EXPECT_THAT(stylesOf(text, AttributePalette::List),
                ElementsAre(plain, bold, TextStyle{colours::Teal, true, false, true}, bold, marked, marked));
}

TEST(IconsTest, EveryPictureLoadsAtHighDensity) {
    for (int icon = 0; icon <= static_cast<int>(Icon::Prefs); ++icon)
        EXPECT_EQ(LoadIcon(Icon{icon}).pixmap(128).width(), 128) << icon;
    for (char kind = 1; kind <= 19; ++kind) {
        const bool hasIcon = kind != 4 && kind != 5 && kind != 19;
        EXPECT_EQ(LineIcon(LineKind{kind}, 2).width(), hasIcon ? 64 : 0) << int{kind};
    }
}

} // namespace
} // namespace talvo
