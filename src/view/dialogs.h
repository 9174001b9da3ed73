// Modal messages and questions. All of them show their texts as plain text.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace talvo {

enum class Severity { Information, Error };

enum class Answer { Yes, No, Cancel };

inline constexpr int UnlimitedLength = std::numeric_limits<int>::max();

/// Asks for one line in a `TAddEntryDialog`; none when the user cancels. An empty caption or prompt
/// leaves the dialog's own. A text that was not changed comes back in the bytes of `initial`.
std::optional<std::string> AskText(QWidget* parent, std::string_view caption, std::string_view prompt,
                                   std::string_view initial = {}, int maxLength = UnlimitedLength);

/// Without a caption the box is titled after its kind.
void ShowMessage(QWidget* parent, Severity kind, std::string_view text, std::string_view caption = {});

/// Closing the box counts as No.
bool AskYesNo(QWidget* parent, std::string_view text, std::string_view caption = "Confirm");

Answer AskYesNoCancel(QWidget* parent, std::string_view text, std::string_view caption = "Confirm");

} // namespace talvo
