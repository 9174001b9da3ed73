// What the core needs from the user. Anything can happen, and close, while a question is open.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvo {

class TConversation;

struct TSelectedTab {
    bool Exists = false;
    TConversation* Conversation = nullptr; ///< null for the tab of any other kind of window
};

class TQuestions {
public:
    virtual ~TQuestions() = default;

    /// None when the user cancels.
    virtual std::optional<std::string> AskText(std::string_view caption, std::string_view prompt,
                                               std::string_view initial) = 0;

    /// Lets the user pick an existing file, proposing `proposed` and files of its extension.
    virtual std::optional<std::string> AskFile(std::string_view title, std::string_view proposed) = 0;

    /// Yes or No.
    virtual bool Confirm(std::string_view question) = 0;

    virtual void ShowError(std::string_view message) = 0;

    virtual TSelectedTab SelectedTab() = 0;
};

} // namespace talvo
