// The menu items that the user adds to conversation windows.
#pragma once

#include "base/text.h"

namespace talvo {

struct TPopupItem {
    std::string Caption;
    std::string Commands; ///< empty for a submenu
    std::vector<TPopupItem> Items;
};

/// A line is "caption:commands", or a caption alone that opens a submenu of the lines with one more dot.
std::vector<TPopupItem> ParsePopups(const StringList& lines);

} // namespace talvo
