// A program that does nothing but note its arguments.
#pragma once

#include "platform/files.h"
#include "support/waiting.h"

#include <sys/stat.h>

namespace talvo {

class TStandInBrowser {
public:
    explicit TStandInBrowser(const std::string& name) : path_(FullPath(name)) {
        std::ignore =
            ReplaceFile(path_, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.new\"\nmv \"$0.new\" \"$0.args\"\n");
        ::chmod(path_.c_str(), S_IRWXU);
    }

    const std::string& Path() const { return path_; }

    /// Waits until the program has been started once more.
    StringList NextArguments() const {
        const auto note = path_ + ".args";
        std::ignore = WaitUntil([&] { return FileExists(note); });
        auto arguments = SplitLines(ReadFile(note).Bytes);
        std::ignore = DeleteFile(note);
        return arguments;
    }

private:
    std::string path_;
};

} // namespace talvo
