// Looking up aliases, and replacing the calls to them in a script.
#pragma once

#include "base/text.h"

namespace talvo {

class TSession;

/// The command lines of "a|b|c". A piece of blanks only ends the list.
StringList SplitCommandText(std::string_view text);

/// The command lines of the first alias of that name; none when there is no such alias.
StringList FindAlias(const StringList& aliases, std::string_view name);

/// Replaces alias calls and /EXECREAD lines. False, after saying so, when that does not come to an end.
bool ExpandAliases(TSession& session, const StringList& aliases, StringList& lines);

} // namespace talvo
