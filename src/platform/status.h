// The outcome of an operation that can fail.
#pragma once

#include <cstring>
#include <string>

namespace talvo {

struct [[nodiscard]] TStatus {
    std::string Error; ///< for the user to read; empty after a success

    explicit operator bool() const { return Error.empty(); }
};

/// The system's words for an `errno` value.
inline std::string SystemErrorText(int code) {
    return std::strerror(code);
}

} // namespace talvo
