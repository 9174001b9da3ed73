/*
 * Plays the server for a channel list of fifty thousand rows, then checks that the jump to the
 * last row and the filter both reach the right channel. The replies go out as one string, so the
 * list arrives in one burst.
 */
#include "e2e/program_fixture.h"
#include "frame/frame_fixture.h"
#include "windows/row_list.h"

#include <QTest>

namespace talvo {
namespace {

/// The test plays this server itself, since the real one would take minutes to found so many channels.
using LongListStory = TFrameFixture;

TEST_F(LongListStory, FiftyThousandChannelsLoadScrollAndFilter) {
    auto& status = LogIn();
    auto& list = Control<TRowList>(status, "ChannelList");
    const auto shownAt = [&](int y) { return list.indexAt({5, y}).data().toString().toStdString(); };
    Click(status, "ListBtn");
    ASSERT_NE(server.WaitForLine("LIST"), "");
    std::string replies = ":irc.test 321 me Channel :Users Name\r\n";
    // Each number has five digits, so the names sort alike as text and as numbers, and #c59999 is
    // the last row.
    for (int number = 10'000; number < 60'000; ++number)
        replies += Concat(":irc.test 322 me #c", number, " 3 :Topic ", number, "\r\n");
    Receive(replies + ":irc.test 323 me :End");
    Await([&] { return list.model()->rowCount() == 50'000; }, "the list");

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {5, 5});
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.currentIndex().data().toString().toStdString(), "#c59999 (3) Topic 59999");
    EXPECT_THAT(shownAt(5), testing::StartsWith("#c599"));

    driver.Expect([](QDialog& dialog) {
        // Of 10000 to 59999 just one number ends in 43210, so the mask fits a single name.
        Fill(dialog, "TopicMask", "*43210");
        Click(dialog, "OkBtn");
    });
    Click(status, "ChannelListFilter1");
    Await([&] { return shownAt(5) == "#c43210 (3) Topic 43210"; }, "the match at the top");
}

} // namespace
} // namespace talvo
