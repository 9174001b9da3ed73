// A session without a connection that records what the tools print into it and ask of it.
#pragma once

#include "session/session.h"

namespace talvo {

// Session takes this object both as the answerer of its questions and as its script host. Commands
// collects what it hands over to be executed, Lines what it announces. Questions are declined: no
// text, no file, no confirmation.
class TRecordedSession : TQuestions, TScriptHost {
public:
    explicit TRecordedSession(const std::string& profile = "profile.ini") : Session(profile, {}, *this) {
        Session.SetScriptHost(*this);
        QObject::connect(&Session, &TSession::LineAdded,
                         [this](std::string_view line) { Lines.emplace_back(line); });
    }

    StringList Lines;
    StringList Commands;
    // Built after the lists and destroyed before them, so a callback that comes late still finds
    // them alive.
    TSession Session;

private:
    void InterpretCommand(TConversation*, std::string_view) override {}
    void ExecuteCommand(TConversation*, std::string_view line) override { Commands.emplace_back(line); }
    EventResult FireEvent(TConversation*, const TEvent&) override { return EventResult::NoScript; }

    std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view) override {
        return {};
    }
    std::optional<std::string> AskFile(std::string_view, std::string_view) override { return {}; }
    bool Confirm(std::string_view) override { return false; }
    void ShowError(std::string_view) override {}
    TSelectedTab SelectedTab() override { return {}; }
};

} // namespace talvo
