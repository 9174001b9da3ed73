// What commands and scripts can reach of the frame, its windows and its tools.
#pragma once

#include "script/workspace.h"

namespace talvo {

class TMainForm;

class TFrameWorkspace : public TWorkspace {
public:
    explicit TFrameWorkspace(TMainForm& form) : form_(form) {}

    std::vector<TInterpreter*> Interpreters() override;
    std::vector<TConversation*> Conversations() override;

    void Tile() override;
    void Cascade() override;
    void Exit() override;

    void Finger(TSession& output, std::string_view address) override;
    void DnsLookup(TSession& output, std::string_view host) override;

    void ShowBioCard(const std::string& path) override;
    std::optional<std::string> SelectedUrl() override;
    TStatus RunProgram(const StringList& arguments) override;

private:
    TMainForm& form_;
};

} // namespace talvo
