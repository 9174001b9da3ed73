/*
 * Splits, joins and shortens file names purely as text. The functions that return a view point
 * into their argument, which must outlive the result.
 */
#include "base/file_names.h"

#include "base/line_kind.h"
#include "base/text.h"
#include "base/tokens.h"
#include "base/utf8.h"

#include <algorithm>

namespace talvo {
namespace {

constexpr std::size_t StemLength = 8;
constexpr std::size_t ExtensionLength = 3;
constexpr std::string_view RemoteSeparators = "/\\:";

} // namespace

std::string_view FileNamePart(std::string_view path) {
    // Without a "/", `rfind` gives `npos`, and adding 1 wraps round to 0, so the whole path is
    // returned.
    return path.substr(path.rfind('/') + 1);
}

std::string_view RemoteFileNamePart(std::string_view name) {
    return name.substr(name.find_last_of(RemoteSeparators) + 1);
}

std::string_view FileExtension(std::string_view path) {
    const auto name = FileNamePart(path);
    // "a.tar.gz" gives ".gz". Without a dot the minimum is the size, and the result is empty.
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    return Concat(directory, directory.ends_with('/') ? "" : "/", name);
}

std::string ShortFileName83(std::string_view name) {
    // Takes the stem off the front of `name`, so the next line cuts only what is left:
    // "screenshot.jpeg" gives "screensh.jpe".
    const auto stem = NextToken(name, DelimiterSet("."));
    return Concat(CutText(stem, StemLength), '.', CutText(name, ExtensionLength));
}

std::string FileStemOf(std::string_view name) {
    std::string stem(CutText(name, StemLength));
    const auto unsafe = [](char c) {
        return IsControlCode(c) || RemoteSeparators.find(c) != std::string::npos;
    };
    std::ranges::replace_if(stem, unsafe, '_');
    return stem;
}

} // namespace talvo
