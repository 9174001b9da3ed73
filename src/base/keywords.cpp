/*
 * Turns the words for commands, CTCP keywords, DCC commands and bio commands into enum values,
 * whatever their letter case. Each kind has a constant table of its own, and each public function
 * passes its table to the one template `Lookup`, which searches it from the top. A word without a
 * row gives the `Unknown` of that table's enum. Nothing changes at run time, so the look-ups need
 * no preparation and may come in any order.
 */
#include "base/keywords.h"

#include "base/text.h"

namespace talvo {
namespace {

// With the enum as a parameter, each table accepts only ids of its own kind.
template <typename IdType>
struct TKeywordEntry {
    // Must be in upper case: `Lookup` folds the word it is given but not this name, so a row in
    // lower case would never be found.
    std::string_view Name;
    IdType Id;
};

// Several names may share an id: "MSG" and "PRIVMSG" both give `Privmsg`, and "LEAVE" and "PART"
// both give `Part`, so the id does not tell which word was used. If a name stood here twice, the
// first row would win.
constexpr TKeywordEntry<TCommandId> CommandTable[] = {
    {"PRIVMSG", TCommandId::Privmsg},
    {"MSG", TCommandId::Privmsg},
    {"NOTICE", TCommandId::Notice},
    {"CTCP", TCommandId::Ctcp},
    {"JOIN", TCommandId::Join},
    {"LEAVE", TCommandId::Part},
    {"PART", TCommandId::Part},
    {"QUIT", TCommandId::Quit},
    {"ME", TCommandId::Me},
    {"MODE", TCommandId::Mode},
    {"NICK", TCommandId::Nick},
    {"PING", TCommandId::Ping},
    {"KICK", TCommandId::Kick},
    {"WALLOPS", TCommandId::Wallops},
    {"AWAY", TCommandId::Away},
    {"UNAWAY", TCommandId::Unaway},
    {"TOPIC", TCommandId::Topic},
    {"ISON", TCommandId::Ison},
    {"PLAYFILE", TCommandId::PlayFile},
    {"PLAYPAUSE", TCommandId::PlayPause},
    {"PLAYRESUME", TCommandId::PlayResume},
    {"PLAYSTOP", TCommandId::PlayStop},
    {"RUNSCRIPT", TCommandId::RunScript},
    {"DCC", TCommandId::Dcc},
    {"QUERY", TCommandId::Query},
    {"INVITE", TCommandId::Invite},
    {"SOUND", TCommandId::Sound},
    {"MEDIA", TCommandId::Media},
    {"IGNORE", TCommandId::Ignore},
    {"NOTIFY", TCommandId::Notify},
    {"PROTECT", TCommandId::Protect},
    {"CLEAR", TCommandId::Clear},
    {"VERBOSE", TCommandId::Verbose},
    {"LIST", TCommandId::List},
    {"DISPLAY", TCommandId::Display},
    {"BAN", TCommandId::Ban},
    {"TEMPBAN", TCommandId::TempBan},
    {"MASSOP", TCommandId::MassOp},
    {"MASSDEOP", TCommandId::MassDeop},
    {"MASSKICK", TCommandId::MassKick},
    {"MASSBAN", TCommandId::MassBan},
    {"MASSKICKBAN", TCommandId::MassKickBan},
    {"PLAYMEDIA", TCommandId::PlayMedia},
    {"FLUSH", TCommandId::Flush},
    {"FINGER", TCommandId::Finger},
    {"DNS", TCommandId::Dns},
    {"SET", TCommandId::Set},
    {"DEFINE", TCommandId::Define},
    {"UNDEFINE", TCommandId::Undefine},
    {"TIMER", TCommandId::Timer},
    {"OPNOTICE", TCommandId::OpNotice},
    {"OPMSG", TCommandId::OpMsg},
    {"RUN", TCommandId::Run},
    {"CLOSE", TCommandId::Close},
    {"TILE", TCommandId::Tile},
    {"CASCADE", TCommandId::Cascade},
    {"SERVER", TCommandId::Server},
    {"BIO", TCommandId::Bio},
    {"BIOVIEW", TCommandId::BioView},
    {"EXECREAD", TCommandId::ExecRead},
    {"FILECOPY", TCommandId::FileCopy},
    {"FILEMOVE", TCommandId::FileMove},
    {"FILEDEL", TCommandId::FileDel},
    {"ASERV", TCommandId::AServ},
    {"ACHAN", TCommandId::AChan},
    {"AWIN", TCommandId::AWin},
    {"BEEP", TCommandId::Beep},
    {"EXIT", TCommandId::Exit},
    {"KILL", TCommandId::Kill},
};

// Some of these words, such as "PING", "SOUND" and "DCC", are in the command table too. The
// separate tables keep the meanings apart, so the caller must pick the look-up that fits where the
// word came from.
constexpr TKeywordEntry<CtcpKeyword> CtcpTable[] = {
    {"ACTION", CtcpKeyword::Action},
    {"PING", CtcpKeyword::Ping},
    {"FINGER", CtcpKeyword::Finger},
    {"VERSION", CtcpKeyword::Version},
    {"TIME", CtcpKeyword::Time},
    {"USERINFO", CtcpKeyword::UserInfo},
    {"CLIENTINFO", CtcpKeyword::ClientInfo},
    {"HELP", CtcpKeyword::Help},
    {"GAME", CtcpKeyword::Game},
    {"SOUND", CtcpKeyword::Sound},
    {"MEDIA", CtcpKeyword::Media},
    {"DCC", CtcpKeyword::Dcc},
    {"DIE", CtcpKeyword::Die},
    {"REMOTE", CtcpKeyword::Remote},
    {"BIO", CtcpKeyword::Bio},
};

constexpr TKeywordEntry<DccCommand> DccCommandTable[] = {
    {"SEND", DccCommand::Send},     {"GET", DccCommand::Get},   {"RESUME", DccCommand::Resume},
    {"ACCEPT", DccCommand::Accept}, {"CHAT", DccCommand::Chat},
};

// "SEND" and "GET" are DCC commands as well, but here they become values of another type.
constexpr TKeywordEntry<BioCommand> BioCommandTable[] = {
    {"SEND", BioCommand::Send},
    {"GET", BioCommand::Get},
};

// Taking the array by reference lets the compiler deduce its length, so a table can grow without a
// count to keep in step.
template <typename IdType, std::size_t Size>
IdType Lookup(const TKeywordEntry<IdType> (&table)[Size], std::string_view word) {
    // Folded once, ahead of the loop. Names are compared whole, so "join" finds "JOIN" but "jo"
    // finds nothing.
    const auto name = UpperCase(word);
    for (const auto& entry : table)
        if (entry.Name == name)
            return entry.Id;
    // An empty word ends here too, as no row has an empty name. Every enum used with this template
    // needs an `Unknown`.
    return IdType::Unknown;
}

} // namespace

// Expects the bare word: with a "/" in front, it would match no row.
TCommandId LookupCommand(std::string_view word) {
    return Lookup(CommandTable, word);
}

CtcpKeyword LookupCtcpKeyword(std::string_view word) {
    return Lookup(CtcpTable, word);
}

DccCommand LookupDccCommand(std::string_view word) {
    return Lookup(DccCommandTable, word);
}

BioCommand LookupBioCommand(std::string_view word) {
    return Lookup(BioCommandTable, word);
}

} // namespace talvo
