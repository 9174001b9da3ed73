// Shows addresses in the user's web browser.
#pragma once

#include "base/text.h"

namespace talvo {

/// The first opening and every later request start the browser, with the address as one argument.
/// A browser that is already running takes the address over by itself.
class TBrowserLink {
public:
    /// `command` is the path of a program, or a program and its options, separated by blanks.
    /// The link stays closed when it cannot be started.
    void Open(std::string_view command, std::string_view address);

    /// Hands `address` to the browser of the open link.
    void Request(std::string_view address);

    void Close() { browser_.clear(); }
    bool LinkOpen() const { return !browser_.empty(); }

private:
    StringList browser_;
};

} // namespace talvo
