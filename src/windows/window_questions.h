// Puts the core's questions to the user in dialogs.
#pragma once

#include "session/questions.h"

namespace talvo {

class TWindowHost;

class TWindowQuestions : public TQuestions {
public:
    explicit TWindowQuestions(TWindowHost& host) : host_(host) {}

    std::optional<std::string> AskText(std::string_view caption, std::string_view prompt,
                                       std::string_view initial) override;
    // The result is empty when the user cancels; `proposed` may be a mask such as "*.txt" instead
    // of a file name.
    std::optional<std::string> AskFile(std::string_view title, std::string_view proposed) override;
    bool Confirm(std::string_view question) override;
    void ShowError(std::string_view message) override;
    TSelectedTab SelectedTab() override;

private:
    // Not owned: the host must outlive this object, which asks it for the frame at each question.
    TWindowHost& host_;
};

} // namespace talvo
