// The input is the text of every settings and script file at once; each reader finds its own lines in it.
#include "platform/folders.h"
#include "script/popups.h"
#include "settings/server_list.h"
#include "support/client.h"
#include "support/scratch_folder.h"
#include "support/target.h"

namespace talvo {
namespace {

// Each of these is written with the same bytes, so one input reaches all the readers.
constexpr std::string_view Files[] = {"TALVO.INI",   "TALVOUTL.INI", "events.ini",
                                      "Aliases.IRC", "Popups.IRC",   "servers.irc"};

/// Enough to wake the lists, the logs and the events that the files may have set up.
constexpr std::string_view Traffic = ":dee!d@dee.test JOIN #den\n"
                                     ":dee!d@dee.test PRIVMSG #den :hello me\n"
                                     ":dee!d@dee.test NOTICE me :psst\n"
                                     ":dee!d@dee.test PRIVMSG me :\1FINGER\1\n"
                                     ":dee!d@dee.test PRIVMSG me :\1SOUND ding\1\n"
                                     ":dee!d@dee.test PRIVMSG me :\1DCC SEND a.txt 3221225986 5000 2\1\n"
                                     ":dee!d@dee.test MODE #den -o+b ann ann!*@*\n"
                                     ":dee!d@dee.test KICK #den ann :out\n"
                                     ":irc.test 303 me :dee\n"
                                     "%wait\n"
                                     "%peer hi\n";

// Compares what was loaded with what is loaded after saving, not with the input, so lines that the
// readers drop or correct do no harm.
void CheckProfile() {
    TIniFile file(DefaultProfileFile());
    const auto settings = LoadSettings(file);
    const auto identity = LoadProfile(file);
    const auto autoExec = LoadAutoExec(file);
    Require(SaveSettings(file, settings) && SaveProfile(file, identity) && SaveAutoExec(file, autoExec),
            "a profile can be saved");

    // A second object reads the file anew. Asking the first one could compare its memory with
    // itself and miss what went wrong on disk.
    const TIniFile saved(DefaultProfileFile());
    Require(LoadSettings(saved) == settings, "saving keeps the options");
    Require(LoadProfile(saved) == identity, "saving keeps the identity");
    Require(LoadAutoExec(saved) == autoExec, "saving keeps the autoexec lines");
}

// Nothing here calls a load: the check counts on a new TEventLevels reading the file by itself.
void CheckEvents() {
    TEventLevels events;
    Require(static_cast<bool>(events.SaveEvents()), "the events can be saved");
    const auto same = [](const TBotList& a, const TBotList& b) {
        return a.Name == b.Name && a.Users == b.Users && a.Events == b.Events;
    };
    Require(std::ranges::equal(TEventLevels().Levels(), events.Levels(), same), "saving keeps the levels");
}

// The results are dropped on purpose. Damaged entries only have to pass through the parsers
// without a crash.
void ReadServerList() {
    StringList entries;
    std::ignore = TServerList().LoadServerList(entries);
    for (const auto& entry : entries)
        TServerEntry::ParseAddress(TServerEntry::Parse(entry).Text());
}

void RunPopups(TClient& client, const std::vector<TPopupItem>& items) {
    for (const auto& item : items) {
        // Looked up for each item, as the commands of the item before may have closed the window.
        if (auto* window = client.Window())
            client.Interpreter.RunPopup(*window, item.Commands, window->NamesList().Users());
        // Goes down into submenus after the item's own commands, so nested items run in menu
        // order.
        RunPopups(client, item.Items);
    }
}

// Does not call DistrustInput, because these settings and scripts stand for the user's own, which
// may do what strangers may not.
void UseTheFiles() {
    TClient client;
    // Replaces the fixed identity that the client was built with. It has to happen before the
    // login, which is when an identity is used.
    client.Session.User() = TUser(LoadProfile(TIniFile(DefaultProfileFile())));
    client.LogIn();
    client.Play(Traffic, [&](auto bytes) { client.FromServer(bytes); });
    RunPopups(client, ParsePopups(client.Library.Popups.Lines()));
}

} // namespace

void Fuzz(std::string_view input) {
    // The files must be in place before any reader or client is created, since the client loads
    // aliases and popups in its constructor.
    for (const auto name : Files)
        PutFile(ConfigFile(name), input);
    // A carriage return inside a value is saved as a blank.
    if (std::ranges::none_of(SplitLines(input),
                             [](const auto& line) { return line.find('\r') != line.npos; })) {
        // Both checks save what they loaded, so the client further down then works with the saved
        // form. When they are skipped it gets the raw input.
        CheckProfile();
        CheckEvents();
    }
    ReadServerList();
    UseTheFiles();
}

} // namespace talvo
