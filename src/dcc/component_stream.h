// The binary form in which a bio card holds its parts: objects with named, typed properties.
#pragma once

#include "base/text.h"

#include <cstdint>

namespace talvo {

enum class ValueType : char {
    End = 0,
    List = 1,
    Int8 = 2,
    Int16 = 3,
    String = 6,
    Identifier = 7,
    False = 8,
    True = 9,
    Binary = 10,
    Set = 11,
};

inline constexpr std::size_t LongestShortString = 255;

/// `text` after one byte that tells its length.
std::string ShortString(std::string_view text);

/// `bytes` after four that tell their length.
std::string CountedBytes(std::string_view bytes);

/// `properties` are each a short string for the name, a type and a value.
std::string StreamedObject(std::string_view className, std::string_view name, std::string_view properties);

/// Reads a stranger's bytes. After the first flaw it is damaged for good, and reads zeros and empty texts,
/// which end every loop over a list or over properties.
class TComponentReader {
public:
    explicit TComponentReader(std::string_view bytes) : rest_(bytes) {}

    bool Damaged() const { return damaged_; }
    void Require(bool condition);

    void BeginObject(std::string_view className);
    /// The name of the next property, whose value follows. Empty when the object has ended.
    std::string_view NextProperty();

    ValueType ReadType();
    std::string_view ReadShortString();
    std::string_view ReadCountedBytes();
    void SkipValue(ValueType type, int depth = 0);

private:
    std::string_view Take(std::size_t count);
    std::uint32_t ReadNumber(std::size_t width);

    std::string_view rest_;
    bool damaged_ = false;
};

} // namespace talvo
