// Host name look-ups. They answer on a later turn of the event loop, and not at all once `context` is gone.
#pragma once

#include "base/text.h"

#include <cstdint>
#include <functional>
#include <memory>

class QObject;
struct addrinfo;

namespace talvo {

struct TLookupResult {
    std::string Name;
    StringList Addresses; ///< IPv4 ones first
    std::string Error;    ///< empty after a success
};

/// Finds the addresses of a name, or the name of an address. An address without a name is its own name.
void LookUpHost(std::string_view host, QObject* context, std::function<void(const TLookupResult&)> onDone);

using AddressInfo = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

/// Null when `address` is a name and not a number. Looks nothing up.
AddressInfo ParseAddress(const std::string& address, std::uint16_t port);

std::string LocalMachineName();

} // namespace talvo
