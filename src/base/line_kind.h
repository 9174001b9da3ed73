// The control characters of a display line: its kind, its marks and the attribute codes in its text.
#pragma once

namespace talvo {

/// The first character of a display line. It selects the line's icon, colour and prefix.
enum class LineKind : char {
    NoteRed = 1,
    Join = 2,
    Part = 3,
    Blue = 4,
    Mode = 5,
    Kick = 6,
    NoteBlue = 7,
    NoteGreen = 8,
    NoteYellow = 9,
    Wallops = 10,
    Media = 11,
    CtcpReply = 12,
    Action = 13,
    Error = 14,
    InfoGray = 15,
    Away = 16,
    IrcOp = 17,
    Ctcp = 18,
    Plain = 19,
};

/// Begins a display line that continues the one above it.
inline constexpr char ContinuationMark = 20;

/// Stands on both sides of highlighted text.
inline constexpr char HighlightMark = 5;

/// Switches a style on where it first stands and off where it stands next.
enum class AttributeCode : char { Bold = 2, Colour = 3, Italics = 22, Underline = 31 };

inline constexpr int ControlCodeCount = 32;

constexpr bool IsControlCode(char c) {
    return static_cast<unsigned char>(c) < ControlCodeCount;
}

} // namespace talvo
