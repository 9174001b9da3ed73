// What commands need from the rest of the program: its windows and its tools.
#pragma once

#include "base/text.h"
#include "platform/status.h"

#include <optional>

namespace talvo {

class TConversation;
class TInterpreter;
class TSession;

class TWorkspace {
public:
    virtual ~TWorkspace() = default;

    /// One for each server window.
    virtual std::vector<TInterpreter*> Interpreters() = 0;
    /// Those of every connection, the ones kept on top first.
    virtual std::vector<TConversation*> Conversations() = 0;

    virtual void Tile() = 0;
    virtual void Cascade() = 0;
    virtual void Exit() = 0;

    /// Both print into the server window of `output`.
    virtual void Finger(TSession& output, std::string_view address) = 0;
    virtual void DnsLookup(TSession& output, std::string_view host) = 0;

    /// An empty path shows the first card there is.
    virtual void ShowBioCard(const std::string& path) = 0;
    /// The address selected in the URL catcher.
    virtual std::optional<std::string> SelectedUrl() = 0;
    virtual TStatus RunProgram(const StringList& arguments) = 0;
};

} // namespace talvo
