// Stands in for the user and for everything above the core, and notes what is asked of them.
#pragma once

#include "dcc/dcc.h"
#include "script/interpreter.h"
#include "session/session.h"

#include <functional>

namespace talvo {

struct TFakeDesktop : TQuestions, TDccQuestions, TWorkspace {
    std::optional<std::string> Answer;      ///< to every question; none is Cancel and No
    std::function<void()> WhileAsking;      ///< runs once, while the next question is open
    FileChoice Choice = FileChoice::Accept; ///< how an offered file is taken, given an answer
    std::optional<std::string> NewName;     ///< for a received file whose name is taken
    std::optional<std::string> Url;
    TSelectedTab Tab;
    std::vector<TInterpreter*> Servers;
    StringList Requests; ///< the questions, and the calls to windows and tools
    std::vector<StringList> Programs;

    std::optional<std::string> Ask(std::string question) {
        Requests.push_back(std::move(question));
        if (const auto meanwhile = std::exchange(WhileAsking, {}))
            meanwhile();
        return Answer;
    }

    std::optional<std::string> AskText(std::string_view caption, std::string_view prompt,
                                       std::string_view initial) override {
        return Ask(Concat(caption, '|', prompt, '|', initial));
    }
    std::optional<std::string> AskFile(std::string_view title, std::string_view proposed) override {
        return Ask(Concat(title, '|', proposed));
    }
    bool Confirm(std::string_view question) override { return Ask(std::string(question)).has_value(); }
    void ShowError(std::string_view message) override { Ask(std::string(message)); }
    TSelectedTab SelectedTab() override { return Tab; }

    TFileAnswer ConfirmFile(std::string_view, const std::string& path) override {
        return {Ask(path) ? Choice : FileChoice::Cancel, path};
    }
    std::optional<std::string> ResolveExistingFile(std::string_view, const std::string& path) override {
        return Ask(path) ? std::optional(NewName.value_or(path)) : std::nullopt;
    }
    bool ConfirmChat(std::string_view nick) override { return Confirm(nick); }
    std::ptrdiff_t ReceivingWindows() const override { return 0; }

    std::vector<TInterpreter*> Interpreters() override { return Servers; }
    std::vector<TConversation*> Conversations() override {
        std::vector<TConversation*> all;
        for (auto* server : Servers)
            for (auto* conversation : server->Session().Conversations())
                all.push_back(conversation);
        return all;
    }
    void Tile() override { Requests.emplace_back("tile"); }
    void Cascade() override { Requests.emplace_back("cascade"); }
    void Exit() override {
        for (auto* server : Servers)
            server->Session().Close();
    }
    void Finger(TSession&, std::string_view address) override {
        Requests.push_back(Concat("finger ", address));
    }
    void DnsLookup(TSession&, std::string_view host) override { Requests.push_back(Concat("dns ", host)); }
    void ShowBioCard(const std::string& path) override { Requests.push_back(Concat("card ", path)); }
    std::optional<std::string> SelectedUrl() override { return Url; }
    TStatus RunProgram(const StringList& arguments) override {
        Programs.push_back(arguments);
        return {};
    }
};

} // namespace talvo
