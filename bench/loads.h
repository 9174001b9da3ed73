// The loads that freeze IRC clients on real networks, as the bytes that a server sends.
#pragma once

#include <string>
#include <vector>

namespace talvo {

inline constexpr std::string_view LoadedChannel = "#load";

struct TLoad {
    std::string Name;
    std::string Bytes;
    std::size_t Users;    ///< in the channel afterwards
    std::size_t Channels; ///< in the list afterwards
};

/// The same on every run: joining a large channel, chat, a netsplit and a channel list, for the nick "me".
std::vector<TLoad> MakeLoads(int scale);

} // namespace talvo
