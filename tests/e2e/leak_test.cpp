#include "e2e/program_fixture.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QDir>
#include <QPixmapCache>
#include <QThreadPool>

#include <malloc.h>

/// Present when AddressSanitizer has replaced the allocator.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace talvo {
namespace {

std::int64_t HeapBytes() {
    QPixmapCache::clear(); // else it would empty itself at some moment of the real clock
    return std::int64_t(__sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes()
                                                                : ::mallinfo2().uordblks);
}

qsizetype Descriptors() {
    QThreadPool::globalInstance()->waitForDone(); // ends Qt's painting threads, which hold one each
    return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System).size();
}

/// A leak checker finds only what nothing points to. Counting also sees what piles up in a list or a parent.
class LeakStory : public TProgramFixture {
protected:
    void Round() {
        Connect(status);
        auto& den = Join(status, "#den");
        ann.Send("PRIVMSG #den :hello again");
        ExpectText(den, "hello again");
        ReceiveFile();
        SendFile();
        Click(status, "DisconnectBtn");
        ExpectOffline(status);
        ann.Hear(" QUIT ");
        // The scrollback is bounded, but its size in bytes is not constant.
        Type(status, "/clear");
    }

    void ReceiveFile() {
        TLoopbackPeer sender;
        ann.Send(Concat("PRIVMSG me :\1DCC SEND a.txt 2130706433 ", sender.Listen(), " 5\1"));
        AttendToOffer();
        ASSERT_TRUE(sender.Accept());
        sender.Send("12345");
        ExpectText(status, "from ann completed");
    }

    void SendFile() {
        Type(status, "/dcc send ann " + file);
        const auto offer = ann.HearText("\1DCC SEND ");
        TLoopbackPeer receiver;
        ASSERT_TRUE(receiver.Connect(std::uint16_t(TextToNumber(Tokens(offer).at(4)))));
        EXPECT_EQ(receiver.WaitForBytes(5), "12345");
        receiver.Send({"\0\0\0\5", 4});
        ExpectText(status, "to ann completed");
        EXPECT_TRUE(DeleteFile(file));
    }

    void OpenAndCloseAnotherConnection() {
        const QPointer other = &LogIn("other");
        Join(*other, "#den");
        other->parentWidget()->close();
        ann.Hear(" QUIT ");
        Await([&] { return !other; }, "the window's end");
    }

    void TenRounds() {
        OpenAndCloseAnotherConnection();
        for (int round = 0; round < 10 && !HasFailure(); ++round)
            Round();
        Await([&] { return form.findChildren<TMessageWindow*>().empty(); }, "the windows' end");
        Settle();
    }

    qsizetype Objects() const {
        return form.findChildren<QObject*>().size() + QApplication::allWidgets().size();
    }

    TIrcUser ann{server, "ann", "127.0.0.2"};
    TServerWindow& status = OpenConnection(server, "me");
    std::string file = ProgramDirFile({}, "a.txt");
};

TEST_F(LeakStory, TwoHundredRoundsLeaveNothingBehind) {
    SwitchOn({"AutoAcceptDCC", "LogChannels"});
    ann.Join("#den");
    TenRounds();
    const auto objects = Objects();
    const auto descriptors = Descriptors();

    std::array<std::int64_t, 19> growths{};
    for (auto& growth : growths) {
        const auto before = HeapBytes();
        TenRounds();
        ASSERT_FALSE(HasFailure());
        growth = HeapBytes() - before;
    }
    // The last look-up of the server's name may still be under way.
    Await([&] { return Objects() <= objects; }, "the objects to go");
    Await([&] { return Descriptors() <= descriptors; }, "the descriptors to close");
    // Qt's own tables and caches grow now and then, but a leak grows every time.
    std::ranges::sort(growths);
    EXPECT_LT(growths[growths.size() / 4], 600) << testing::PrintToString(growths);
}

} // namespace
} // namespace talvo
