#include "base/dcc_address.h"

#include "base/text.h"
#include "base/tokens.h"

#include <charconv>

namespace talvo {

std::string IpToDccNumber(std::uint32_t address) {
    return Concat(address);
}

std::optional<std::string> DccNumberToIp(std::string_view text) {
    // Read as a real number, so that a decimal point and an exponent are accepted.
    TrimLeadingDelims(text);
    double value = 0;
    const auto* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !(value >= 0 && value <= UINT32_MAX))
        return std::nullopt;
    const auto address = static_cast<std::uint32_t>(value);
    return Concat(address >> 24, '.', address >> 16 & 0xFF, '.', address >> 8 & 0xFF, '.', address & 0xFF);
}

} // namespace talvo
