/*
 * Gives each input a new, empty working folder and judges the file calls of the core against it.
 * The constructor makes the folder, moves into it and publishes itself through `current`. The
 * wrapped `open`, `mkostemp`, `rename` and `unlink` ask that object through `Refused` and fail
 * with EACCES when it says no. Once `Enforce` has set a rule, a breach ends the process instead.
 */
#include "support/scratch_folder.h"

#include "support/target.h"

#include <QTemporaryDir>

#include <cstdarg>
#include <fstream>

#include <fcntl.h>

namespace talvo {
namespace {

namespace fs = std::filesystem;

TScratchFolder* current = nullptr;

/// The same for every input, because the C library keeps each value that the environment ever held.
fs::path ScratchPath() {
    static const QTemporaryDir parent;
    Require(parent.isValid(), "a temporary folder can be made");
    // Resolved once, so that `Admits` compares two resolved paths even if the temporary folder is
    // reached through a symbolic link.
    static const auto path = fs::canonical(QFile::encodeName(parent.path()).toStdString()) / "scratch";
    return path;
}

} // namespace

TScratchFolder::TScratchFolder() : root_(ScratchPath()) {
    // `create_directory` returns false for a folder that already exists, so leftovers of an
    // earlier input are caught here.
    Require(fs::create_directory(root_), "every input starts in a new folder");
    fs::current_path(root_);
    qputenv("XDG_CONFIG_HOME", (root_ / "config").c_str());
    qputenv("XDG_DATA_HOME", (root_ / "data").c_str());
    current = this;
}

TScratchFolder::~TScratchFolder() {
    // Withdrawn first, so that the deletion below is not judged by `Admits`.
    current = nullptr;
    fs::current_path(start_);
    fs::remove_all(root_);
}

TScratchFolder& TScratchFolder::Current() {
    return *current;
}

bool TScratchFolder::Admits(const char* path, Access access) const {
    std::error_code unresolved;
    // An absolute `path` replaces `root_` in the join. "logs/../../x" comes out as "../x", which
    // is outside, while "logs/a" stays as it is.
    const auto place = fs::weakly_canonical(root_ / path, unresolved).lexically_relative(root_);
    if (unresolved)
        return false;
    const bool inside = !place.empty() && *place.begin() != "..";
    if (rule_)
        Require(inside && (access == Access::Read || rule_(place)), "every file stays in its folder", path);
    return inside;
}

void PutFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // The flush brings out a failed write before the state of the stream is tested.
    Require(static_cast<bool>(std::ofstream(path) << bytes << std::flush), "a file can be prepared", path);
}

} // namespace talvo

namespace {

using Access = talvo::TScratchFolder::Access;

/// Between inputs the calls are the fuzzer's own.
bool Refused(const char* path, Access access = Access::Write) {
    if (!talvo::current || talvo::current->Admits(path, access))
        return false;
    errno = EACCES;
    return true;
}

} // namespace

extern "C" {

int __real_open(const char* path, int flags, ...);
int __real_mkostemp(char* pattern, int flags);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);

int __wrap_open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    // The third argument is read only when O_CREAT promises it, since reading one that was not
    // passed is undefined.
    const auto permissions = (flags & O_CREAT) != 0 ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    // Creating or emptying a file counts as writing even when the descriptor itself is read-only,
    // as with O_RDONLY | O_CREAT.
    const bool writes = (flags & (O_ACCMODE | O_CREAT | O_TRUNC)) != O_RDONLY;
    return Refused(path, writes ? Access::Write : Access::Read) ? -1 : __real_open(path, flags, permissions);
}

int __wrap_mkostemp(char* pattern, int flags) {
    return Refused(pattern) ? -1 : __real_mkostemp(pattern, flags);
}

int __wrap_rename(const char* from, const char* to) {
    return Refused(from) || Refused(to) ? -1 : __real_rename(from, to);
}

int __wrap_unlink(const char* path) {
    return Refused(path) ? -1 : __real_unlink(path);
}

} // extern "C"
