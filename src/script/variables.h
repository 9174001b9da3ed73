// Named values: the user's variables, and the parameters of one script run.
#pragma once

#include "script/command_text.h"

namespace talvo {

/// Names are matched whatever their case.
class TVariables {
public:
    struct TItem {
        std::string Name;
        TCommandText Value;
    };

    const std::vector<TItem>& Items() const { return items_; }

    /// Empty for an unknown name.
    TCommandText Value(std::string_view name) const;

    bool HoldsNetworkText() const;

    void Set(std::string_view name, TCommandText value);
    /// Gives the words of `text` the names 1, 2, 3 and so on.
    void AddWords(const TCommandText& text);
    bool Remove(std::string_view name);

private:
    std::vector<TItem> items_;
};

using ScriptParams = TVariables;

} // namespace talvo
