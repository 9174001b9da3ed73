/*
 * Reads, replaces, copies and moves files through descriptors and reports failures as `errno`
 * values or a status text. Whole-file writes and copies share `ReplaceWith`, which fills a
 * temporary file and renames it over the target, so that a reader sees either the old contents or
 * the new. `TTextFile` adds a memory of failed loads to `ReadFile` and `ReplaceFile`. Many results
 * depend on `errno`, so its value must be taken or set after any call that could change it.
 */
#include "platform/files.h"

#include "base/file_names.h"

#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

namespace talvo {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t BlockSize = 8192;

/// Hands the file to `take` block by block. False, with `errno` set, when reading or `take` fails.
bool ReadBlocks(const TDescriptor& file, const std::function<bool(std::string_view)>& take) {
    char block[BlockSize];
    for (;;) {
        const auto count = ::read(file.Number(), block, sizeof block);
        if (count == 0)
            return true;
        // A read that a signal interrupted is repeated; other errors, and a refusal by `take`, end
        // the loop.
        if (count < 0 ? errno != EINTR : !take({block, static_cast<std::size_t>(count)}))
            return false;
    }
}

/// Has `fill` write a new file beside `path`, which then takes the place of `path`. Returns an `errno` value.
int ReplaceWith(const std::string& path, const std::function<bool(const TDescriptor&)>& fill) {
    std::error_code ignored;
    const auto linked = fs::canonical(path, ignored); // a symbolic link stays one
    const fs::path target = linked.empty() ? fs::path(path) : linked;
    // Something is there but is no regular file, such as a directory or a device.
    if (!linked.empty() && !FileExists(target))
        return EINVAL;
    // Renaming needs rights to the directory only, so without this test a write-protected file
    // would be replaced.
    if (!linked.empty() && ::access(target.c_str(), W_OK) != 0)
        return errno;

    // It lies in the target's directory because a rename cannot cross file systems. `mkostemp`
    // fills in the X's and lets only the owner read and write.
    std::string temporary = target.parent_path() / ".talvo-XXXXXX";
    TDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file)
        return errno;
    // The order matters: the data must be on the disk before the name points to it, and closing
    // can still report a lost write.
    if (fill(file) && ::fsync(file.Number()) == 0 && file.Close() &&
        ::rename(temporary.c_str(), target.c_str()) == 0)
        return 0;
    // Saved because `unlink` may change it.
    const int error = errno;
    ::unlink(temporary.c_str());
    return error;
}

std::string TargetOf(const std::string& source, const std::string& destination) {
    std::error_code ignored;
    const bool isDirectory = destination.ends_with('/') || fs::is_directory(destination, ignored);
    return isDirectory ? JoinPath(destination, FileNamePart(source)) : destination;
}

// Compares the files themselves and not the names, so links and other spellings of a path are
// recognised. False when the target does not exist yet.
bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return fs::equivalent(a, b, ignored);
}

} // namespace

TDescriptor OpenRegularFile(const std::string& path, int flags, int permissions) {
    // Without O_NONBLOCK, opening a named pipe would wait for its other end.
    TDescriptor file(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, permissions));
    struct stat status {};
    // Checked on the open descriptor, so the file tested is the one that is used. If `fstat`
    // fails, the zeroed mode leads to EINVAL.
    if (file && (::fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode))) {
        // Closed before `errno` is set, since closing may overwrite it.
        file.Close();
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    }
    return file;
}

// The system may take only a part: if 4096 of 10000 bytes are written, the next call offers the
// other 5904.
bool WriteAll(const TDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = ::write(file.Number(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

TFileContents ReadFile(const std::string& path) {
    TFileContents contents;
    const auto append = [&](std::string_view block) {
        contents.Bytes += block;
        return true;
    };
    // On failure the blocks read so far are dropped, so a partial file is never mistaken for a
    // whole one.
    if (const auto file = OpenRegularFile(path, O_RDONLY); !file || !ReadBlocks(file, append))
        return {.ErrorCode = errno};
    return contents;
}

TStatus ReplaceFile(const std::string& path, std::string_view bytes) {
    if (const int error = ReplaceWith(path, [&](const auto& file) { return WriteAll(file, bytes); }))
        return {Concat("Unable to write to ", path, ": ", SystemErrorText(error))};
    return {};
}

TStatus TTextFile::Load(StringList& lines) {
    const auto contents = ReadFile(path_);
    // Set anew on each load, so a later load that succeeds makes saving possible again.
    unreadable_ = contents.Unreadable();
    if (unreadable_)
        return {Concat("Unable to read ", path_, ": ", SystemErrorText(contents.ErrorCode))};
    if (contents.ErrorCode == 0)
        lines = SplitLines(contents.Bytes);
    return {};
}

TStatus TTextFile::Save(const StringList& lines) const {
    if (unreadable_)
        return {Concat("Unable to write to ", path_, ": it could not be read, so it was left as it is")};
    return ReplaceFile(path_, JoinLines(lines));
}

// An empty file has size 0 and counts; a directory gives -1 and does not.
bool FileExists(const std::string& path) {
    return FileSizeOf(path) >= 0;
}

std::int64_t FileSizeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : -1;
}

std::string FullPath(const std::string& path) {
    std::error_code error;
    const auto full = fs::absolute(path, error);
    return error ? path : full.string();
}

StringList ListFiles(const std::string& directory) {
    StringList names;
    std::error_code error;
    // A directory that cannot be opened, or an error on the way, makes the iterator equal to
    // `end`, so the names found until then are returned.
    for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error))
        if (entry->is_regular_file(error))
            names.push_back(entry->path().filename());
    return names;
}

std::string MatchFileCase(const std::string& path) {
    if (FileExists(path))
        return path;
    const auto name = FileNamePart(path);
    // Keeps the final slash: "logs/A.txt" gives "logs/", to which the name found is simply
    // appended. A bare name gives an empty string, and the current directory is searched.
    const auto directory = path.substr(0, path.size() - name.size());
    const auto names = ListFiles(directory.empty() ? "." : directory);
    const auto found = FindIgnoreCase(names, name);
    return found == names.end() ? path : directory + *found;
}

TStatus CopyFileTo(const std::string& source, const std::string& destination) {
    const auto target = TargetOf(source, destination);
    const auto input = OpenRegularFile(source, O_RDONLY);
    if (!input)
        return {Concat("Cannot open file ", source)};
    const auto copy = [&](const TDescriptor& output) {
        struct stat status {};
        // Gives the copy the source's permissions in place of the temporary file's. The owner may
        // always write to it: 0444 becomes 0644.
        if (::fstat(input.Number(), &status) == 0)
            ::fchmod(output.Number(), (status.st_mode & ACCESSPERMS) | S_IWUSR);
        return ReadBlocks(input, [&](std::string_view block) { return WriteAll(output, block); });
    };
    // The test comes first, so a file is never replaced by a copy of itself.
    if (IsSameFile(source, target) || ReplaceWith(target, copy) != 0)
        return {Concat("Cannot create file ", target)};
    return {};
}

TStatus MoveFileTo(const std::string& source, const std::string& destination) {
    const auto target = TargetOf(source, destination);
    const TStatus cannotMove{Concat("Cannot move file ", source)};
    if (!FileExists(source))
        return {Concat("Cannot open file ", source)};
    // Renaming between two hard links of one file reports success but leaves both names in place.
    if (IsSameFile(source, target))
        return cannotMove;
    if (::rename(source.c_str(), target.c_str()) == 0)
        return {};
    // The rename failed, as it does between file systems, and copying is next. A source that may
    // not be written to is not moved that way.
    if (::access(source.c_str(), W_OK) != 0)
        return cannotMove;
    if (auto copied = CopyFileTo(source, target); !copied)
        return copied;
    // When the source cannot be deleted, the move counts as failed although the copy stays at the
    // target.
    return DeleteFile(source) ? TStatus() : cannotMove;
}

bool DeleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

} // namespace talvo
