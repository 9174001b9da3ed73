// The user's list of servers, and the form of its entries: "host:port (network)".
#pragma once

#include "platform/files.h"

namespace talvo {

struct TServerEntry {
    std::string Host;
    std::string Port;
    std::string NetId;

    /// Reads an entry as the list's editor writes it.
    static TServerEntry Parse(std::string_view entry);
    /// Reads host and port from whatever was typed: "host:port", "host;port" or "host port".
    static TServerEntry ParseAddress(std::string_view entry);

    std::string Text() const;
};

class TServerList {
public:
    TServerList();

    /// Until the user has saved a list, `entries` become a few large public networks.
    TStatus LoadServerList(StringList& entries);
    TStatus SaveServerList(const StringList& entries) const { return file_.Save(entries); }

private:
    TTextFile file_;
};

} // namespace talvo
