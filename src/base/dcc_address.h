// IPv4 addresses as DCC requests write them: one decimal number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvo {

/// `address` holds a.b.c.d with a in its highest byte.
std::string IpToDccNumber(std::uint32_t address);

/// The dotted form, or none for a text that is no number from 0 to 4294967295.
std::optional<std::string> DccNumberToIp(std::string_view text);

} // namespace talvo
