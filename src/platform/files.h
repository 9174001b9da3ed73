// Reading, replacing, copying and moving files. Only regular files are opened, so nothing here can block.
#pragma once

#include "base/text.h"
#include "platform/descriptor.h"
#include "platform/status.h"

#include <cerrno>
#include <cstdint>

namespace talvo {

/// Opens a regular file with the flags of open(2). After a failure `errno` says why.
TDescriptor OpenRegularFile(const std::string& path, int flags, int permissions = 0666);

/// Writes every byte. After a failure `errno` says why.
[[nodiscard]] bool WriteAll(const TDescriptor& file, std::string_view bytes);

struct TFileContents {
    std::string Bytes;
    int ErrorCode = 0; ///< an `errno` value

    /// The file is there, but what it holds is unknown.
    bool Unreadable() const { return ErrorCode != 0 && ErrorCode != ENOENT; }
};

TFileContents ReadFile(const std::string& path);

/// Replaces the file in one step with one that only its owner can read. A failure leaves the old file.
TStatus ReplaceFile(const std::string& path, std::string_view bytes);

/// A text file that is loaded and saved whole, and never saved over contents that could not be loaded.
class TTextFile {
public:
    explicit TTextFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    /// A missing file is no failure: `lines` then keeps what it holds.
    TStatus Load(StringList& lines);
    TStatus Save(const StringList& lines) const;

private:
    std::string path_;
    bool unreadable_ = false;
};

/// Whether `path` names a regular file.
bool FileExists(const std::string& path);

/// -1 when there is no such file.
std::int64_t FileSizeOf(const std::string& path);

std::string FullPath(const std::string& path);

/// The names of the regular files in `directory`, in no particular order.
StringList ListFiles(const std::string& directory);

/// `path`, or when there is no such file, one beside it whose name differs only in letter case.
std::string MatchFileCase(const std::string& path);

/// A `destination` that is a directory, or ends in "/", receives a file of the source's name.
TStatus CopyFileTo(const std::string& source, const std::string& destination);
TStatus MoveFileTo(const std::string& source, const std::string& destination);

[[nodiscard]] bool DeleteFile(const std::string& path);

} // namespace talvo
