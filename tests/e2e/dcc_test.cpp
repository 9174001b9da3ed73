/*
 * Sends a file and holds a chat between two windows of the same program, over a real server. One
 * window types the command, and AttendToOffer has the program deal with the request that reaches
 * the other. The answer to a dialog is arranged before that step, because the dialog opens during
 * it.
 */
#include "e2e/program_fixture.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <random>

namespace talvo {
namespace {

/// Two connections of the one program are the two ends.
class DccStory : public TProgramFixture {
protected:
    TServerWindow& ann = LogIn("ann");
    TServerWindow& bob = LogIn("bob");
};

TEST_F(DccStory, AFileIsSentAndThenResumed) {
    std::string contents(300'001, '\0');
    // The generator starts from its default seed, so the bytes look random but are the same in
    // each run.
    std::ranges::generate(contents, [random = std::minstd_rand()]() mutable { return char(random()); });
    ASSERT_TRUE(ReplaceFile("photo.raw", contents));
    const auto received = ProgramDirFile({}, "photo.raw");
    const auto send = [&](const char* answer) {
        // Clears both windows, so that the results of the first transfer cannot pass for those of
        // the second.
        Type(ann, "/clear");
        Type(bob, "/clear");
        Type(ann, "/dcc send bob photo.raw");
        ExpectDialog(answer);
        AttendToOffer();
    };
    const auto expectReceived = [&](const std::string& expected) {
        ExpectText(ann, "to bob completed succesfully");
        ExpectText(bob, "from ann completed succesfully");
        EXPECT_TRUE(ReadFile(received).Bytes == expected);
        // Both windows have to be gone before the next transfer, or the search by name could find
        // an old one.
        Await([&] { return !form.findChild<QWidget*>("DCCSendWindow"); }, "the sender's window to close");
        Await([&] { return !form.findChild<QWidget*>("DCCGetWindow"); }, "the receiver's window to close");
    };

    send("AcceptBtn");
    expectReceived(contents);

    // A start that differs from the sender's shows that only the rest travels.
    const std::string start(100'003, 'x');
    ASSERT_TRUE(ReplaceFile(received, start));
    send("ResumeBtn");
    AttendToOffer(); // the request to resume
    AttendToOffer(); // its acceptance
    // The first 100003 bytes are still x, and the other 199998 come from the sender.
    expectReceived(start + contents.substr(start.size()));
}

TEST_F(DccStory, AChatRunsBothWaysUntilOneLeaves) {
    Type(ann, "/dcc chat bob");
    // Registered before the offer is attended to, so that the box finds its answer waiting.
    driver.Expect([](QDialog& box) { dynamic_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click(); });
    AttendToOffer();
    auto& annsEnd = Window(ann, "DCC-bob");
    auto& bobsEnd = Window(bob, "DCC-ann");
    ExpectText(annsEnd, "DCC Session established");
    ExpectText(bobsEnd, "DCC Session established");

    Type(annsEnd, "just us");
    ExpectText(bobsEnd, "<ann> just us");
    Type(bobsEnd, "/me nods");
    ExpectText(annsEnd, "bob nods");

    annsEnd.parentWidget()->close();
    ExpectText(bobsEnd, "DCC Session Closed");
}

} // namespace
} // namespace talvo
