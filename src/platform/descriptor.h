// Owns one file descriptor.
#pragma once

#include <utility>

#include <unistd.h>

namespace talvo {

class TDescriptor {
public:
    TDescriptor() = default;
    explicit TDescriptor(int number) : number_(number) {}
    TDescriptor(TDescriptor&& other) noexcept : number_(other.Release()) {}
    ~TDescriptor() { Close(); }

    TDescriptor& operator=(TDescriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }

    explicit operator bool() const { return number_ >= 0; }
    int Number() const { return number_; }
    int Release() { return std::exchange(number_, -1); }

    /// False when the system reports that written data was lost.
    bool Close() { return number_ < 0 || ::close(Release()) == 0; }

private:
    int number_ = -1;
};

} // namespace talvo
