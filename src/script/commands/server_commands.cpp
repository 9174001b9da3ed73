// Commands to the server itself.
#include "script/commands/command.h"

namespace talvo {
namespace {

/// Sends the command word, `WordCount` words, and the rest as the last parameter.
template <int WordCount>
void SendWithText(TCommand& command) {
    // With a WordCount of 2, "#c bob bye now" after KICK becomes "KICK #c bob :bye now". The colon
    // keeps the blanks of the last parameter together.
    auto line = command.Word;
    for (int i = 0; i < WordCount; ++i)
        line += Concat(' ', command.NextWord());
    command.Session.SendLine(Concat(line, " :", command.Rest));
}

void Quit(TCommand& command) {
    // Set before the line goes out, so the connection already knows that the end is wanted when
    // the server closes it.
    command.Session.Connection().SetQuitting();
    SendWithText<0>(command);
}

void Unaway(TCommand& command) {
    // In IRC, AWAY with an empty text ends the away state.
    command.Session.SendLine("AWAY :");
}

void Ison(TCommand& command) {
    // An ISON reply does not say which request it answers, so the notify watch is paused before
    // the user's own goes out.
    command.Session.NotifyWatch().Pause();
    command.Session.SendLine(Concat("ISON ", command.Rest));
}

void Verbose(TCommand& command) {
    // Kept before NextWord shortens Rest, because the whole line is sent or reported. Only the
    // first word must be free of network text; later words may hold it.
    const auto line = command.Rest;
    if (command.Line.Slice(command.NextWord()).HoldsNetworkText())
        ReportNotACommand(command.Session, line);
    else
        command.Session.SendLine(line);
}

void List(TCommand& command) {
    TChannelFilter filter;
    while (!command.Rest.empty()) {
        const auto word = UpperCase(command.NextWord());
        // Any other word becomes the channel mask, and the last one wins. "-min 5 *chat*" gives a
        // minimum of 5 and the mask "*CHAT*". A bound that cannot be read is used up but changes
        // nothing.
        if (word != "-MIN" && word != "-MAX")
            filter.ChannelMask = word;
        else if (const auto bound = TChannelFilter::Bound(command.NextWord()))
            (word == "-MIN" ? filter.MinUsers : filter.MaxUsers) = bound;
    }
    // LIST itself carries no limits, so the filter must be in place before the first channels
    // arrive.
    command.Session.ChannelList().SetArrivalFilter(filter);
    command.Session.SendLine("LIST");
}

void Server(TCommand& command) {
    auto& connection = command.Session.Connection();
    const auto host = command.NextWord();
    connection.Shutdown();
    // The old connection is shut down before the entry changes. Without a port, the usual IRC port
    // 6667 is added.
    connection.SetServerEntry(Concat(host, ':', command.Rest.empty() ? "6667" : command.Rest));
    connection.Connect();
}

void Flush(TCommand& command) {
    command.Session.SendQueue().Clear();
}

constexpr TCommandRoute Routes[] = {
    {TCommandId::Quit, Quit},
    {TCommandId::Kick, SendWithText<2>},
    {TCommandId::Topic, SendWithText<1>},
    {TCommandId::Kill, SendWithText<1>},
    {TCommandId::Wallops, SendWithText<0>},
    {TCommandId::Away, SendWithText<0>},
    {TCommandId::Unaway, Unaway},
    {TCommandId::Ison, Ison},
    {TCommandId::Verbose, Verbose},
    {TCommandId::List, List},
    {TCommandId::Server, Server},
    {TCommandId::Flush, Flush},
};

} // namespace

CommandFamily ServerCommands() {
    return Routes;
}

} // namespace talvo
