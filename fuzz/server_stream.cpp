// The input is what the server sends to a client that is logged in and has everything switched on.
#include "support/client.h"
#include "support/target.h"

namespace talvo {
namespace {

using namespace std::chrono_literals;

// Careless scripts: each puts a stranger's words where a command could stand, and none starts a program.
const StringList Aliases = {"say *1", "whois *1|/verbose WHOIS $1", "pong /verbose PONG *1|$2 *1"};

// The start of a message picks one of the upper events, and its further words become arguments. A
// message that starts with "copy", for instance, names a file under copies/, a folder that
// MayComeFromTheNetwork in the client admits. If a stranger's words ever got as far as RunProgram,
// the check there would fail.
const StringList EveryonesEvents = {
    "ON TEXT:echo*:*:/say $2 $3 $4|/ $+ $2 $3",
    "ON TEXT:all*:*:/achan $2 $3|/awin $2 $3|/aserv $2 $3",
    "ON TEXT:later*:*:/timer t $+ $2 2 1 $3 $4",
    "ON TEXT:keep*:*:/define $2 $3|$kept $4",
    "ON TEXT:run*:*:/run $2 $3|$4 /run x",
    "ON TEXT:ask*:*:$? $2|/verbose $2 $3",
    "ON TEXT:copy*:*:/filecopy sounds/ding.wav copies/ $+ $2",
    "ON TEXT:file*:*:/dcc send $nick sounds/ding.wav|/bio send $nick|/dcc chat $nick",
    "ON TEXT:*:?:$0",
    "ON ACTION:*:*:$nick $address $#",
    "ON NOTICE:*hi*:*:/notice $nick $0",
    "@ON JOIN:#:/mode # +v $nick",
    "ON PART:#hall:/msg $nick bye",
    "ON MODE:#:/display $nick",
    "ON TOPIC:*:/opnotice # $nick",
    "ON CLONES:#:/display $CloneMask:+",
    "ON KICK:<:#:/masskickban # $nick:+",
    "ON KICKED:>=:#hall:/join #",
    "ON BAN:<>:#:/mode # -b $banmask:+",
    "ON DEOP:=:#:/massop # $victim",
    "ON OP:*:#:/ban # $nick 2",
    "ON NICK:/whois $nick",
    "ON QUIT:/notify $nick",
    "ON INVITE:/query $nick",
    "ON NOTIFY:/ctcp $nick PING",
    "ON IGNORE:/display $params",
    "ON INCOMING:/sound $nick ding",
    "ON NOSOUND:/msg $nick ! $+ $filename",
    "ON DCCDONE:*.txt;*.bio:/playmedia tune.mid|/bioview $nick",
    "GAME:/say *1",
    "TIME:/display $1:+",
};

} // namespace

void Fuzz(std::string_view input) {
    TClient client;
    client.EnableEverything();
    auto& events = client.Library.Events;
    // Both levels are added before their lists are set by name.
    Require(events.AddLevel("1") && events.AddLevel("2"), "the levels can be added");
    // Level 1 applies to everybody. Level 2 applies to ann, and to one IPv6 address in #den, whose
    // own colons stand beside the one before the channel.
    events.SetLists("1", {"*!*@*"}, EveryonesEvents);
    events.SetLists("2", {"ann!*@*", "*!*@2001:db8::1:#den"}, {"=ON TEXT:*secret*:#den:/me winks"});
    client.Library.Aliases.SetLines(Aliases);
    // Switched on before the login, so the messages of the greeting count as distrusted too.
    client.DistrustInput();
    client.LogIn();

    // Far longer than the one second of the "wait" step, so that slower timers are reached without
    // dozens of steps.
    client.AddStep("idle", [&](auto) { client.Wait(31s); });
    client.Play(input, [&](auto bytes) { client.FromServer(bytes); });
}

} // namespace talvo
