// The list behind a combo box that remembers what was entered last.
#pragma once

#include "base/text.h"

#include <algorithm>

namespace talvo {

/// Makes `item` the first of `list`, which then holds it once, whatever its case, and 25 items at most.
inline void PutFirst(StringList& list, const std::string& item) {
    constexpr std::size_t MostItems = 25;
    std::erase_if(list, [&](const std::string& other) { return EqualsIgnoreCase(other, item); });
    list.insert(list.begin(), item);
    list.resize(std::min(list.size(), MostItems));
}

} // namespace talvo
