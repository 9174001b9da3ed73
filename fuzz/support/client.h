// The whole core on a fake network, and the steps by which an input makes things happen to it.
#pragma once

#include "support/fake_desktop.h"
#include "support/fake_network.h"

#include <map>

namespace talvo {

class TClient {
public:
    using Action = std::function<void(std::string_view)>;

    /// Loads the options and the scripts that the scratch folder holds.
    TClient();
    ~TClient();

    /// Switches on everything that acts by itself: events, protection, logs, sounds, accepting offers.
    void EnableEverything();
    /// Logs in as "me", an operator of #den and a plain user of #hall, with a query with ann.
    void LogIn();
    /// From now on, a program, or a file outside the folders meant for it, is a finding.
    void DistrustInput();

    /// A line "%name argument" takes that step. The text between such lines goes to `takeText`.
    void Play(std::string_view input, const Action& takeText);
    void AddStep(std::string name, Action step) { steps_[std::move(name)] = std::move(step); }

    void FromServer(std::string_view bytes);
    void FromPeers(std::string_view bytes);
    void Wait(Milliseconds duration);

    /// The conversation that the user looks at; null for the server window.
    TConversation* Window() const;

private:
    struct TDesktop : TFakeDesktop {
        std::function<TConversation*()> Window;
        bool Distrustful = false;

        TSelectedTab SelectedTab() override { return {true, Window()}; }
        TFileAnswer ConfirmFile(std::string_view nick, const std::string& path) override;
        TStatus RunProgram(const StringList& arguments) override;
    };

    void AddCommonSteps();
    void TakeStep(std::string_view line);
    void Toggle(std::string_view option);
    void ReadWhatIsShown();

    TManualClock clock_;
    TFakeNetwork network_;
    TDesktop desktop_;
    std::map<std::string, Action, std::less<>> steps_;
    std::size_t window_ = 0;
    std::string lastShown_;

public:
    TScriptLibrary Library;
    TSession Session;
    TDcc Dcc{Session, desktop_};
    TInterpreter Interpreter{Session, Dcc, Library, desktop_};
};

} // namespace talvo
