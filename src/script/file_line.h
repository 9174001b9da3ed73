// Picks one line of a text file, for $READ and /EXECREAD.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvo {

class TSession;

/// Takes "[-Ln] file" from the front of `arguments` and returns line n, counted from 0, or a random line.
/// Errors are printed under the name `reader`.
std::optional<std::string> ReadFileLine(TSession& session, std::string_view reader,
                                        std::string_view& arguments);

} // namespace talvo
