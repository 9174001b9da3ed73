// Taking file names apart and putting them together. Nothing here touches a disk.
#pragma once

#include <string>
#include <string_view>

namespace talvo {

/// What follows the last "/" of a local path.
std::string_view FileNamePart(std::string_view path);

/// What follows the last "/", "\" or ":" of a name that came from the network.
std::string_view RemoteFileNamePart(std::string_view name);

/// The file name's extension with its dot; empty when it has none.
std::string_view FileExtension(std::string_view path);

/// `directory` and `name` with exactly one "/" between them.
std::string JoinPath(std::string_view directory, std::string_view name);

/// At most 8 bytes from before the first dot, a dot, and at most 3 bytes from after the dots.
std::string ShortFileName83(std::string_view name);

/// The first 8 bytes of a nick or channel, made safe to stand in a file name.
std::string FileStemOf(std::string_view name);

} // namespace talvo
