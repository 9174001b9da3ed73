// The words of the command language, of CTCP and of DCC, and their ids.
#pragma once

#include <cstdint>
#include <string_view>

namespace talvo {

/// A command word, typed or received. The numbers show in the report of an unknown server line.
enum class TCommandId : std::int16_t {
    Unknown = -32767,
    Privmsg = 1,
    Notice = 2,
    Ctcp = 3,
    Join = 4,
    Part = 5,
    Quit = 6,
    Me = 7,
    Mode = 8,
    Nick = 9,
    Ping = 10,
    Kick = 11,
    Wallops = 12,
    Away = 13,
    Unaway = 14,
    Topic = 15,
    Ison = 16,
    PlayFile = 17,
    PlayPause = 18,
    PlayResume = 19,
    PlayStop = 20,
    RunScript = 21,
    Dcc = 22,
    Query = 23,
    Invite = 24,
    Sound = 25,
    Media = 26,
    Ignore = 27,
    Notify = 28,
    Protect = 29,
    Clear = 30,
    Verbose = 31,
    List = 32,
    Display = 33,
    Ban = 34,
    TempBan = 35,
    MassOp = 36,
    MassDeop = 37,
    MassKick = 38,
    MassBan = 39,
    MassKickBan = 40,
    PlayMedia = 41,
    Flush = 42,
    Finger = 43,
    Dns = 44,
    Set = 45,
    Define = 46,
    Undefine = 47,
    Timer = 48,
    OpNotice = 49,
    OpMsg = 50,
    Run = 51,
    Close = 52,
    Tile = 53,
    Cascade = 54,
    Server = 55,
    Bio = 56,
    BioView = 57,
    ExecRead = 58,
    FileCopy = 59,
    FileMove = 60,
    FileDel = 61,
    AServ = 62,
    AChan = 63,
    AWin = 64,
    Beep = 65,
    Exit = 66,
    Kill = 67,
};

enum class CtcpKeyword {
    Unknown = -1,
    Action,
    Ping,
    Finger,
    Version,
    Time,
    UserInfo,
    ClientInfo,
    Help,
    Game,
    Sound,
    Media,
    Dcc,
    Die,
    Remote,
    Bio,
};

enum class DccCommand { Unknown = -1, Send, Get, Resume, Accept, Chat };

enum class BioCommand { Unknown = -1, Send, Get };

/// Frames a CTCP message inside the text of a PRIVMSG, a NOTICE or a DCC chat line.
inline constexpr std::string_view CtcpDelimiter = "\x01";

// The look-ups ignore letter case.
TCommandId LookupCommand(std::string_view word);
CtcpKeyword LookupCtcpKeyword(std::string_view word);
DccCommand LookupDccCommand(std::string_view word);
BioCommand LookupBioCommand(std::string_view word);

} // namespace talvo
