/*
 * Checks four small widgets, each built on its own: a slider, a digital panel, a list box with tab
 * stops and a label for paths. The widget clamps, refuses or shortens what it is given, and the
 * tests read the outcome back through its accessors. A call of grab makes the widget paint, either
 * for the image or to run the painting in an awkward state.
 */
#include "view/digital_panel.h"
#include "view/path_label.h"
#include "view/qt_text.h"
#include "view/slider.h"
#include "view/tab_list_box.h"

#include <QTest>
#include <QTextDocumentFragment>
#include <gmock/gmock.h>

namespace talvo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST(SliderTest, ReportsEachChangeOfTheClampedValue) {
    TSlider slider;
    std::vector<int> values;
    QObject::connect(&slider, &TSlider::OnValueChange, [&](int value) { values.push_back(value); });
    // 150 is cut to 100 and reported; the next call is then no change. Lowering the maximum to 40
    // and to 0 pulls the value along.
    slider.SetValue(150);
    slider.SetValue(100);
    slider.SetMaximum(40);
    slider.SetMaximum(0);
    slider.grab();
    EXPECT_THAT(values, ElementsAre(100, 40, 0));
}

TEST(SliderTest, OnlyTheThumbDrags) {
    TSlider slider({.ThumbHeight = 9});
    slider.resize(20, 95);
    slider.SetMaximum(32765);
    const auto drag = [&](int from, int to) {
        QTest::mousePress(&slider, Qt::LeftButton, {}, {5, from});
        QTest::mouseMove(&slider, {5, to});
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, {5, to});
        return slider.Value();
    };
    // The press at 40 misses the thumb, so the move has no effect.
    EXPECT_EQ(drag(40, 10), 0);
    // The thumb has 95 - 9 = 86 pixels of travel and starts at the bottom, from 86 to 94. Moving
    // it up by 43 gives 32765 * 43 / 86, cut to 16382.
    EXPECT_EQ(drag(90, 47), 16382);
    EXPECT_EQ(drag(slider.ThumbRect().center().y(), -500), 32765);
    EXPECT_EQ(slider.ThumbRect().top(), 0);
}

TEST(DigitalPanelTest, CaptionIsPaddedCutAndMappedToGlyphs) {
    // In the first two rows a glyph's number is its distance from the space: a is shown as A, 65 -
    // 32 = 33, and ` has no glyph and gives 0. With ds08x13 a digit is its value plus 1, so 7
    // gives 8. A centred 0 in four cells leaves three spare, one on the left and two on the right.
    const struct {
        DigitalPanelLook Look;
        std::string Caption;
        std::vector<int> Cells;
    } cases[] = {
        {{}, "a_`é", {33, 63, 0, 0}},
        {{ds16x20, 2}, "ABC", {33, 34}},
        {{ds08x13, 3}, "7:", {8, 0, 0}},
        {{ds08x13, 5, Qt::AlignRight}, "19", {0, 0, 0, 2, 10}},
        {{ds08x13, 4, Qt::AlignHCenter}, "0", {0, 1, 0, 0}},
    };
    for (const auto& [look, caption, cells] : cases) {
        TDigitalPanel panel(look);
        panel.SetCaption(caption);
        EXPECT_EQ(panel.Cells(), cells) << caption;
    }
}

TEST(DigitalPanelTest, EveryCharacterLightsSomething) {
    TDigitalPanel panel({.FixedDigits = 1});
    const auto dark = panel.grab().toImage();
    for (char c = '!'; c <= '_'; ++c) {
        panel.SetCaption({&c, 1});
        EXPECT_NE(panel.grab().toImage(), dark) << c;
    }
}

TEST(TabListBoxTest, PercentagesAreReadOrRefusedAsAWhole) {
    // A number runs to the next comma or, when no comma is left, to the next space. So 10, 20 30
    // gives three numbers, but 10 20,30 begins with the text 10 20. Reading stops after ten
    // numbers, before the x.
    const std::array<std::string, 3> cases[] = {
        {" 10, 20 30 ", "10, 20, 30", ""},
        {"1 2 3 4 5 6 7 8 9 10 x", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10", ""},
        {"10 20,30", "0", "'10 20' is not a valid integer value"},
        {"", "0", "'' is not a valid integer value"},
        {"50,50", "0", "Tab percentage values must be in increasing order"},
        {"5,201", "0", "Tab percentage values must be between 0 and 200"},
    };
    for (const auto& [text, stored, error] : cases) {
        TTabListBox box;
        EXPECT_EQ(box.SetTabPercentages(text).value_or(""), error);
        EXPECT_EQ(box.TabPercentages(), stored);
    }
}

TEST(TabListBoxTest, StopsFollowTheWidthAndEndAtZero) {
    TTabListBox box;
    box.addItem("more\tcolumns\tthan\tstops");
    box.SetTabPercentages("35");
    box.resize(200, 50);
    box.grab();
    EXPECT_THAT(box.TabStops(), ElementsAre(70));
    box.SetTabPercentages("0, 50");
    // The leading 0 ends the list, so 50 gives no stop.
    EXPECT_THAT(box.TabStops(), IsEmpty());
}

TEST(PathLabelTest, TheLastNameStaysInViewAtAnyWidth) {
    const std::string path = "/home/anna/Downloads/photos from the trip to the mountains/day two";
    TPathLabel label;
    label.SetPath(path);
    EXPECT_EQ(ToBytes(label.text()), path);
    EXPECT_EQ(ToBytes(label.toolTip()), path);

    const auto metrics = label.fontMetrics();
    const auto roomFor = [&](std::string_view text) { return metrics.horizontalAdvance(ToQString(text)); };
    // Rooms are measured from sample texts, so they follow the font. With less room the middle
    // goes first, then the start of the last name, then everything.
    const struct {
        int Room;
        testing::Matcher<std::string> Shown;
    } cases[] = {
        {roomFor(path), path},
        {roomFor("/home/anna/Dow…/day two"),
         AllOf(StartsWith("/home/"), HasSubstr("…"), EndsWith("s/day two"))},
        {roomFor("/h…/day two"), AllOf(StartsWith("/"), HasSubstr("…"), EndsWith("/day two"))},
        {roomFor("…y two"), AllOf(StartsWith("…"), EndsWith("y two"))},
        {0, ""},
    };
    const int edges = 2 * label.margin();
    for (const auto& [room, shown] : cases) {
        label.resize(room + edges, label.height());
        EXPECT_THAT(ToBytes(label.ShownText()), shown) << room;
        EXPECT_LE(metrics.horizontalAdvance(label.ShownText()), room) << room;
    }
}

TEST(PathLabelTest, ATooltipShowsMarkupAsText) {
    TPathLabel label;
    label.SetPath("/tmp/<b>bold</b>.txt");
    // Read as HTML, the tags must come back as characters, so the tooltip has to escape them.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(label.toolTip()).toPlainText(), "/tmp/<b>bold</b>.txt");
}

} // namespace
} // namespace talvo
