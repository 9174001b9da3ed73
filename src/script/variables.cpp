/*
 * Keeps named values in a plain list that is searched from the front, ignoring case, so the first
 * match decides.
 */
#include "script/variables.h"

#include "base/text.h"

#include <algorithm>

namespace talvo {
namespace {

// The predicate keeps only a view of the name, so it must not outlive the caller's text.
auto Named(std::string_view name) {
    return [name](const TVariables::TItem& item) { return EqualsIgnoreCase(item.Name, name); };
}

} // namespace

TCommandText TVariables::Value(std::string_view name) const {
    const auto found = std::ranges::find_if(items_, Named(name));
    return found == items_.end() ? TCommandText() : found->Value;
}

bool TVariables::HoldsNetworkText() const {
    return std::ranges::any_of(items_, &TCommandText::HoldsNetworkText, &TItem::Value);
}

void TVariables::Set(std::string_view name, TCommandText value) {
    if (const auto found = std::ranges::find_if(items_, Named(name)); found != items_.end())
        found->Value = std::move(value);
    else
        items_.push_back({std::string(name), std::move(value)});
}

// Appends without looking for a name already there: "a b" adds 1 for "a" and 2 for "b", behind any
// earlier 1 or 2.
void TVariables::AddWords(const TCommandText& text) {
    int number = 0;
    for (const auto word : Tokens(text.Text()))
        items_.push_back({Concat(++number), text.Slice(word)});
}

bool TVariables::Remove(std::string_view name) {
    return std::erase_if(items_, Named(name)) > 0;
}

} // namespace talvo
