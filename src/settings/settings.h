// The options of one profile.
#pragma once

#include "base/font_setting.h"
#include "base/masks.h"
#include "platform/ini_file.h"

namespace talvo {

enum class NoticeDestination { ServerWindow, QueryWindow, ActiveWindow };
inline constexpr int NoticeDestinationCount = 3;

/// One field for each option, named like the option's control. Numbers stay the text that was typed.
struct TSettings {
    // General
    NoticeDestination PrivateNoticeDest = NoticeDestination::ServerWindow;
    bool AutoMinNewMsgs = false;
    bool UseDedicatedMsgWins = false;
    bool NoMsgInterrupts = false;
    bool BeepOnNotices = false;
    bool HideWindowTabs = false;
    std::string ConnectTimeout = "30";
    bool AutoReconnect = false;

    // Operators
    bool UseOpControlPanel = false;
    bool ConfirmKicks = false;
    bool PromptForKickMsg = false;
    bool DeopOnBan = false;
    std::string DefaultKickMsg;
    BanMaskKind DefaultBanMethod = BanMaskKind::Full;

    // Sound
    bool EnableSounds = false;
    bool NoSoundOverlap = false;
    std::string SoundPath;

    // DCC
    bool AutoAcceptDCC = false;
    bool AutoMinDcc = false;
    bool AutoCloseDcc = false;
    bool KeepDccLog = false;
    bool LogDCCChats = false;
    std::string DefaultDCCGetPath;
    std::string DefaultDCCSendPath;
    std::string DCCBufferSize = "1024";
    std::string DCCChatTimeOut = "30";
    std::string DccFileTimeOut = "30";

    // CTCP
    std::string CTCPFinger;
    std::string CTCPUserInfo;

    // Flood control
    bool EnableFloodControl = false;
    std::string FloodDelayRate = "500";
    std::string FloodLimit = "4";

    // Fonts
    FontSetting DefaultServerFontPanel;
    FontSetting DefaultChannelFontPanel;
    FontSetting DefaultMessageFontPanel;
    FontSetting DefaultDccChatFontPanel;

    // Logs
    bool LogChannels = false;
    bool LogPrivMsg = false;
    bool LogServerMsg = false;
    std::string LogDirectory;

    // Lists
    StringList HighlightList;
    bool HiliteOwnMsgChkBox = false;
    bool HiliteBeepChkBox = false;
    StringList NotifyList;
    bool EnableNotifyChkBox = false;
    StringList IgnoreList;
    bool IgnoreEnabled = false;
    StringList AutoopList;
    bool EnableAutoOp = false;
    StringList ProtectList;
    bool EnableProtect = false;
    bool EnableBanProtect = false;

    // Miscellaneous
    bool EnhancedEvents = false;
    bool HideServerPingPong = false;
    bool AutoJoin = false;
    bool AutoRejoin = false;
    bool HideOwnNick = false;
    bool AutoTile = false;
    bool BeepOnInactive = false;
    bool AutoWhoisOnMsg = false;
    bool AutoWrap = false;
    bool HideJoinsParts = false;
    bool MultiLineEditors = false;
    std::string EditHeightAdj = "2";
    std::string LogOffMessage;

    bool operator==(const TSettings&) const = default;
};

/// A missing key leaves its field at the default above.
TSettings LoadSettings(const TIniFile& profile);
TStatus SaveSettings(TIniFile& profile, const TSettings& settings);

/// The commands that run after every login.
StringList LoadAutoExec(const TIniFile& profile);
TStatus SaveAutoExec(TIniFile& profile, const StringList& lines);

} // namespace talvo
