#include "settings/server_list.h"

#include "base/tokens.h"
#include "platform/folders.h"

namespace talvo {

TServerEntry TServerEntry::Parse(std::string_view entry) {
    return {
        .Host = std::string(NextToken(entry, DelimiterSet(":"))),
        .Port = std::string(NextToken(entry, Blanks.With("("))),
        .NetId = std::string(NextToken(entry, Blanks.With(")"))),
    };
}

TServerEntry TServerEntry::ParseAddress(std::string_view entry) {
    TrimLeadingDelims(entry);
    return {
        .Host = std::string(NextToken(entry, Blanks.With(":;"))),
        .Port = std::string(NextToken(entry, Blanks.With(":;(["))),
    };
}

std::string TServerEntry::Text() const {
    return Concat(Host, ':', Port, NetId.empty() ? "" : Concat(" (", NetId, ')'));
}

TServerList::TServerList() : file_(ConfigFile("servers.irc")) {}

TStatus TServerList::LoadServerList(StringList& entries) {
    entries = {
        "irc.libera.chat:6667 (LC)", "irc.oftc.net:6667 (OF)",    "irc.undernet.org:6667 (UN)",
        "irc.efnet.org:6667 (EN)",   "irc.dal.net:6667 (DN)",     "irc.quakenet.org:6667 (QN)",
        "irc.rizon.net:6667 (RZ)",   "open.ircnet.net:6667 (IN)",
    };
    auto status = file_.Load(entries);
    std::erase(entries, "");
    return status;
}

} // namespace talvo
