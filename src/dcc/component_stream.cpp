/*
 * Writes and reads objects whose parts carry their type or length in front. Reading moves forward
 * only in Take, and every failed check ends in Require, which throws the remaining bytes away.
 * Callers can therefore read on without testing each step and ask Damaged once at the end. The
 * texts handed out are views into the caller's bytes, which must outlive them.
 */
#include "dcc/component_stream.h"

namespace talvo {
namespace {

constexpr std::string_view Signature = "TPF0";
constexpr std::size_t CountWidth = 4;
constexpr int DeepestList = 16;

/// `bytes` after their length, which has `width` bytes, lowest first.
std::string WithLength(std::string_view bytes, std::size_t width) {
    std::string result;
    for (std::size_t i = 0; i < width; ++i)
        result += static_cast<char>(bytes.size() >> (8 * i));
    return result.append(bytes);
}

} // namespace

// The text may have at most LongestShortString bytes, since the one length byte keeps only the
// lowest eight bits: 300 would be written as 44.
std::string ShortString(std::string_view text) {
    return WithLength(text, 1);
}

std::string CountedBytes(std::string_view bytes) {
    return WithLength(bytes, CountWidth);
}

std::string StreamedObject(std::string_view className, std::string_view name, std::string_view properties) {
    // The first end is that of the properties, the second that of the child objects.
    return Concat(Signature, ShortString(className), ShortString(name), properties, ValueType::End,
                  ValueType::End);
}

void TComponentReader::Require(bool condition) {
    if (condition)
        return;
    damaged_ = true;
    // With nothing left, each later Take of one or more bytes fails too, and numbers come out as
    // 0, which is also ValueType::End.
    rest_ = {};
}

void TComponentReader::BeginObject(std::string_view className) {
    Require(Take(Signature.size()) == Signature);
    Require(EqualsIgnoreCase(ReadShortString(), className));
    ReadShortString(); // the object's own name
}

std::string_view TComponentReader::NextProperty() {
    const auto name = ReadShortString();
    // The end of the properties is a zero byte, which reads as the length of an empty name.
    if (name.empty())
        Require(ReadType() == ValueType::End); // no part of a card has child objects
    return name;
}

ValueType TComponentReader::ReadType() {
    return static_cast<ValueType>(ReadNumber(1));
}

std::string_view TComponentReader::ReadShortString() {
    return Take(ReadNumber(1));
}

std::string_view TComponentReader::ReadCountedBytes() {
    return Take(ReadNumber(CountWidth));
}

void TComponentReader::SkipValue(ValueType type, int depth) {
    switch (type) {
    case ValueType::False:
    // The type is the whole value here, so no bytes follow.
    case ValueType::True:
        break;
    case ValueType::Int8:
        Take(1);
        break;
    case ValueType::Int16:
        Take(2);
        break;
    case ValueType::String:
    case ValueType::Identifier:
        ReadShortString();
        break;
    case ValueType::Binary:
        ReadCountedBytes();
        break;
    case ValueType::Set:
        // An empty name ends a set, and damage gives one as well.
        while (!ReadShortString().empty()) {
        }
        break;
    case ValueType::List:
        // Each nested list costs the sender one byte but this reader a call, so the depth is
        // bounded to protect the stack.
        Require(depth < DeepestList);
        for (auto item = ReadType(); item != ValueType::End; item = ReadType())
            SkipValue(item, depth + 1);
        break;
    default:
        // The length of an unknown type is unknown too, so there is no way to step over it.
        Require(false);
    }
}

std::string_view TComponentReader::Take(std::size_t count) {
    Require(count <= rest_.size());
    const auto taken = rest_.substr(0, count);
    // Uses the size of what was taken, not `count`: after a failed check that is 0, while removing
    // `count` bytes from an empty view would be undefined.
    rest_.remove_prefix(taken.size());
    return taken;
}

std::uint32_t TComponentReader::ReadNumber(std::size_t width) {
    const auto bytes = Take(width);
    std::uint32_t number = 0;
    // A plain char may be signed. Without the cast to unsigned, C8 would widen to FFFFFFC8 and
    // spoil the higher bytes.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        number |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return number;
}

} // namespace talvo
