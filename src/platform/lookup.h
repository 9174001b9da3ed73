// Host name look-ups. They answer on a later turn of the event loop, and not at all once `context` is gone.
#pragma once

#include "base/text.h"

#include <functional>

class QObject;

namespace talvo {

struct TLookupResult {
    std::string Name;
    StringList Addresses; ///< IPv4 ones first
    std::string Error;    ///< empty after a success
};

/// Finds the addresses of a name, or the name of an address. An address without a name is its own name.
void LookUpHost(std::string_view host, QObject* context, std::function<void(const TLookupResult&)> onDone);

std::string LocalMachineName();

} // namespace talvo
