// Runs the examples of the help pages, as they stand there, through the real interpreter.
#include "script/popups.h"
#include "support/core_fixture.h"

#include <QDir>
#include <QFile>

namespace talvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The lines of all blocks that are fenced as this kind of example.
StringList Examples(std::string_view kind) {
    StringList examples;
    // The pages are Qt resources, so the examples tested are those built into the program.
    for (const auto& page : QDir(":/help").entryInfoList()) {
        QFile file(page.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        bool inside = false;
        for (const auto& line : SplitLines(file.readAll().toStdString())) {
            // An opening fence carries its kind, so "```alias" leaves "alias" to compare. A
            // closing fence leaves an empty rest, which matches no kind and ends the block. The
            // fences themselves are not collected.
            if (line.starts_with("```"))
                inside = line.substr(3) == kind;
            else if (inside)
                examples.push_back(line);
        }
    }
    return examples;
}

// Cause is what is typed or received, and Sent holds the complete lines that must go to the server
// in return, in order. An empty Sent demands silence.
struct TCase {
    std::string Cause;
    StringList Sent;
};

class HelpExamplesTest : public TCoreFixture {
protected:
    void SetUp() override {
        // The base must be set up first, since joining needs its core. The examples then run in a
        // channel where "me" is an operator and ann and bob are present.
        TCoreFixture::SetUp();
        Join("#lobby", "@me ann bob");
    }

    /// Without the blank that a script leaves after its last word.
    StringList SentWords() {
        // The tests rely on Sent() giving just the lines since it was last called; that is why one
        // case does not see those of the case before it.
        auto lines = Sent();
        for (auto& line : lines)
            line = std::string(Trimmed(line));
        return lines;
    }

    // Visits a submenu before the commands of the item that holds it, so the order of the sent
    // lines follows the menu from top to bottom. The commands run as if bob were selected in the
    // nick list.
    void RunItems(const std::vector<TPopupItem>& items) {
        for (const auto& item : items) {
            RunItems(item.Items);
            interpreter.RunPopup(Window("#lobby"), item.Commands, {{.Nick = "bob"}});
        }
    }
};

TEST_F(HelpExamplesTest, Aliases) {
    // The table must cover the alias examples of the help pages. Where an alias asks the user for
    // something, the reply is the fixed "answer", so "/go" becomes "JOIN answer".
    const TCase cases[] = {
        {"/j #den", {"JOIN #den"}},
        {"/w ann", {"WHOIS ann"}},
        {"/op ann", {"MODE #lobby +o ann"}},
        {"/brb making tea", {"AWAY :making tea", "PRIVMSG #lobby :Back in a moment!"}},
        {"/hug ann", {"PRIVMSG #lobby :\1ACTION hugs ann \1", "PRIVMSG ann :Consider yourself hugged."}},
        {"/go", {"JOIN answer"}},
        {"/f2 ann", {"WHOIS ann"}},
        {"/sf2 ann", {"PRIVMSG ann :\1VERSION \1"}},
        {"/inv", {"INVITE answer #lobby", "PRIVMSG answer :Come and join us in #lobby"}},
        {"/hi ann", {"PRIVMSG #lobby :Hello, ann! I am me."}},
        {"/loud and clear", {"PRIVMSG #lobby :\2and clear\2"}},
        {"/wisdom", {"PRIVMSG #lobby :\1ACTION opens a fortune cookie: Be kind. \1"}},
        {"/link", {"PRIVMSG #lobby :Have a look at http://example.org/"}},
    };
    library.Aliases.SetLines(Examples("alias"));
    // A file with a single line makes the outcome of "/wisdom" predictable.
    ASSERT_TRUE(ReplaceFile("fortunes.txt", "Be kind.\n"));
    desktop.Answer = "answer";
    desktop.Url = "http://example.org/";
    for (const auto& [typed, sent] : cases) {
        Window("#lobby").HandleInput(typed);
        EXPECT_EQ(SentWords(), sent) << typed;
    }

    // This alias is kept out of the table because only part of its line is compared. The reply now
    // has to name an existing file, and the one written for "/wisdom" serves.
    desktop.Answer = "fortunes.txt";
    Window("#lobby").HandleInput("/offer ann");
    EXPECT_THAT(Sent(), Contains(HasSubstr("PRIVMSG ann :\1DCC SEND fortunes.txt")));
    // Counts one line per alias, the extra one being "/offer". A new example on a help page fails
    // here until it gets a case.
    EXPECT_EQ(library.Aliases.Lines().size(), std::size(cases) + 1) << "an example has no case";
}

TEST_F(HelpExamplesTest, Popups) {
    const auto items = ParsePopups(Examples("popup"));
    // Counts only the top level; the seven lines expected below come from the nested items as
    // well.
    EXPECT_EQ(items.size(), 3);
    RunItems(items);
    EXPECT_THAT(SentWords(), ElementsAre("PRIVMSG #lobby :\1ACTION waves to bob \1", "PRIVMSG bob :Hello!",
                                         "PRIVMSG #lobby :Please welcome bob", "MODE #lobby +o bob",
                                         "MODE #lobby -o bob", "MODE #lobby +v bob", "MODE #lobby -v bob"));
}

TEST_F(HelpExamplesTest, Events) {
    const TCase cases[] = {
        {"JOIN #lobby", {"NOTICE cy :Welcome to #lobby, cy!"}},
        {"PRIVMSG #lobby :!dice", {"PRIVMSG #lobby :\1ACTION rolls a six for cy \1"}},
        {"PRIVMSG #lobby :!voice", {"MODE #lobby +v cy"}},
        {"KICK #lobby bob :out", {"PRIVMSG bob :Sorry about that. Do come back to #lobby"}},
        {"PRIVMSG me :hello", {}},
        {"PRIVMSG me :Are you there?", {"PRIVMSG cy :I will be back soon."}},
        {"PRIVMSG me :\1TIME\1", {"NOTICE cy :\1TIME Time for tea\1"}},
        {"PRIVMSG #lobby :/quit echo", {"PRIVMSG #lobby :/quit echo"}},
    };
    SetEvents(Examples("event"));
    for (const auto& [received, sent] : cases) {
        // The prefix makes cy, who is not one of the nicks set up in the channel, the source of
        // the message.
        Receive(":cy!c@far " + received);
        EXPECT_EQ(SentWords(), sent) << received;
    }

    // Checked apart from the table, since the reply goes on after the program's name and only its
    // beginning is compared. It is also the extra example in the count below.
    Receive(":cy!c@far PRIVMSG me :\1VERSION\1");
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("VERSION TALVO")));
    // Some examples print in the client and send nothing for it, so their effect is visible only
    // here.
    EXPECT_THAT(Printed(), testing::IsSupersetOf({HasSubstr("cy wants a word"), HasSubstr("cy asked for")}));
    EXPECT_EQ(Examples("event").size(), std::size(cases) + 1) << "an example has no case";
}

} // namespace
} // namespace talvo
