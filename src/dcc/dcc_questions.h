// What incoming offers need from the user, beyond a plain Yes or No.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvo {

enum class FileChoice { Accept, Resume, Cancel };

struct TFileAnswer {
    FileChoice Choice = FileChoice::Cancel;
    std::string TargetPath;
};

/// Anything can happen, and close, while a question is open.
class TDccQuestions {
public:
    virtual ~TDccQuestions() = default;

    virtual TFileAnswer ConfirmFile(std::string_view nick, const std::string& targetPath) = 0;

    /// Where to put the file `name` although `targetPath` is taken. None when the user gives up.
    virtual std::optional<std::string> ResolveExistingFile(std::string_view name,
                                                           const std::string& targetPath) = 0;

    virtual bool ConfirmChat(std::string_view nick) = 0;

    /// How many windows of incoming files and of bio cards the user has not closed yet.
    virtual std::ptrdiff_t ReceivingWindows() const = 0;
};

} // namespace talvo
