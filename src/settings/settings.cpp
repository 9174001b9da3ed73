#include "settings/settings.h"

#include <variant>

namespace talvo {
namespace {

struct TSettingKey {
    std::string_view Section;
    std::string_view Key; ///< for a list, the prefix of its keys
    std::variant<bool TSettings::*, std::string TSettings::*, StringList TSettings::*,
                 FontSetting TSettings::*, NoticeDestination TSettings::*, BanMaskKind TSettings::*>
        Field;
};

/// Writing a list erases its section, so each list stands before the other keys of its section.
constexpr TSettingKey SettingKeys[] = {
    {"General", "PrivNoticeDest", &TSettings::PrivateNoticeDest},
    {"General", "AutoMinNewMsgs", &TSettings::AutoMinNewMsgs},
    {"General", "DedicatedMsgWins", &TSettings::UseDedicatedMsgWins},
    {"General", "NoMsgInterrupts", &TSettings::NoMsgInterrupts},
    {"General", "BeepNotice", &TSettings::BeepOnNotices},
    {"General", "WindowTabs", &TSettings::HideWindowTabs},
    {"General", "ConnectTimeout", &TSettings::ConnectTimeout},
    {"General", "Reconnect", &TSettings::AutoReconnect},
    {"OPS", "UseOpPanel", &TSettings::UseOpControlPanel},
    {"OPS", "KickConfirm", &TSettings::ConfirmKicks},
    {"OPS", "KickPrompt", &TSettings::PromptForKickMsg},
    {"OPS", "DeopOnBan", &TSettings::DeopOnBan},
    {"OPS", "DefaultKickMsg", &TSettings::DefaultKickMsg},
    {"OPS", "BanMethod", &TSettings::DefaultBanMethod},
    {"Sound", "Enabled", &TSettings::EnableSounds},
    {"Sound", "NoSoundOverlap", &TSettings::NoSoundOverlap},
    {"Sound", "SoundPath", &TSettings::SoundPath},
    {"DCC", "AutoAcceptDcc", &TSettings::AutoAcceptDCC},
    {"DCC", "AutoMinDccWin", &TSettings::AutoMinDcc},
    {"DCC", "AutoCloseDccWin", &TSettings::AutoCloseDcc},
    {"DCC", "LogDCCTrans", &TSettings::KeepDccLog},
    {"DCC", "LogDCCChats", &TSettings::LogDCCChats},
    {"DCC", "DCCGetPath", &TSettings::DefaultDCCGetPath},
    {"DCC", "DCCSendPath", &TSettings::DefaultDCCSendPath},
    {"DCC", "DCCBufSize", &TSettings::DCCBufferSize},
    {"DCC", "DCCChatTimeout", &TSettings::DCCChatTimeOut},
    {"DCC", "DCCFileTimeout", &TSettings::DccFileTimeOut},
    {"CTCP", "CTCPFinger", &TSettings::CTCPFinger},
    {"CTCP", "CTCPUserInfo", &TSettings::CTCPUserInfo},
    {"Advanced", "FloodControl", &TSettings::EnableFloodControl},
    {"Advanced", "FloodDelay", &TSettings::FloodDelayRate},
    {"Advanced", "FloodLimit", &TSettings::FloodLimit},
    {"Fonts", "ServerFont", &TSettings::DefaultServerFontPanel},
    {"Fonts", "ChannelFont", &TSettings::DefaultChannelFontPanel},
    {"Fonts", "MessageFont", &TSettings::DefaultMessageFontPanel},
    {"Fonts", "DccChatFont", &TSettings::DefaultDccChatFontPanel},
    {"General", "LogChannels", &TSettings::LogChannels},
    {"General", "LogPrivMsg", &TSettings::LogPrivMsg},
    {"General", "LogServerMsg", &TSettings::LogServerMsg},
    {"General", "LogDir", &TSettings::LogDirectory},
    {"highlight", "hl", &TSettings::HighlightList},
    {"highlight", "hlenabled", &TSettings::HiliteOwnMsgChkBox},
    {"highlight", "hlbeep", &TSettings::HiliteBeepChkBox},
    {"notify", "no", &TSettings::NotifyList},
    {"notify", "noenabled", &TSettings::EnableNotifyChkBox},
    {"ignore", "ig", &TSettings::IgnoreList},
    {"ignore", "igenabled", &TSettings::IgnoreEnabled},
    {"AutoOp", "op", &TSettings::AutoopList},
    {"AutoOp", "openabled", &TSettings::EnableAutoOp},
    {"Protect", "pr", &TSettings::ProtectList},
    {"Protect", "prenabled", &TSettings::EnableProtect},
    {"Protect", "UseBanProtect", &TSettings::EnableBanProtect},
    {"General", "EnhEvents", &TSettings::EnhancedEvents},
    {"General", "HidePingPong", &TSettings::HideServerPingPong},
    {"General", "AutoJoin", &TSettings::AutoJoin},
    {"General", "AutoReJoin", &TSettings::AutoRejoin},
    {"General", "HideOwnNick", &TSettings::HideOwnNick},
    {"General", "AutoTile", &TSettings::AutoTile},
    {"General", "BeepOnInactive", &TSettings::BeepOnInactive},
    {"General", "AutoWhoisOnMsg", &TSettings::AutoWhoisOnMsg},
    {"General", "AutoWrap", &TSettings::AutoWrap},
    {"General", "HideJoinParts", &TSettings::HideJoinsParts},
    {"General", "MultiLine", &TSettings::MultiLineEditors},
    {"General", "EditHeightAdj", &TSettings::EditHeightAdj},
    {"General", "LogOffMsg", &TSettings::LogOffMessage},
};

struct TReader {
    const TIniFile& File;
    const TSettingKey& Row;

    void operator()(bool& value) const { value = File.ReadBool(Row.Section, Row.Key, value); }
    void operator()(std::string& value) const { value = File.ReadString(Row.Section, Row.Key, value); }
    void operator()(StringList& value) const { value = File.ReadIniList(Row.Section, Row.Key); }
    void operator()(NoticeDestination& value) const {
        value = NoticeDestination(Index(NoticeDestinationCount));
    }
    void operator()(BanMaskKind& value) const { value = BanMaskKind(Index(BanMaskKindCount)); }
    void operator()(FontSetting& value) const {
        value = TextToFontSetting(File.ReadString(Row.Section, Row.Key), value);
    }

    int Index(int count) const {
        const int index = File.ReadInteger(Row.Section, Row.Key, 0);
        return index >= 0 && index < count ? index : 0;
    }
};

struct TWriter {
    TIniFile& File;
    const TSettingKey& Row;

    void operator()(bool value) const { File.WriteBool(Row.Section, Row.Key, value); }
    void operator()(const std::string& value) const { File.WriteString(Row.Section, Row.Key, value); }
    void operator()(const StringList& value) const { File.WriteIniList(Row.Section, Row.Key, value); }
    void operator()(NoticeDestination value) const { File.WriteInteger(Row.Section, Row.Key, int(value)); }
    void operator()(BanMaskKind value) const { File.WriteInteger(Row.Section, Row.Key, int(value)); }
    void operator()(const FontSetting& value) const { (*this)(FontSettingToText(value)); }
};

constexpr std::string_view AutoExecSection = "AutoExec";
constexpr std::string_view AutoExecPrefix = "auto";

} // namespace

TSettings LoadSettings(const TIniFile& profile) {
    TSettings settings;
    for (const auto& row : SettingKeys)
        std::visit([&](auto field) { TReader{profile, row}(settings.*field); }, row.Field);
    return settings;
}

TStatus SaveSettings(TIniFile& profile, const TSettings& settings) {
    for (const auto& row : SettingKeys)
        std::visit([&](auto field) { TWriter{profile, row}(settings.*field); }, row.Field);
    return profile.Save();
}

StringList LoadAutoExec(const TIniFile& profile) {
    StringList lines;
    for (;;) {
        auto line = profile.ReadString(AutoExecSection, Concat(AutoExecPrefix, lines.size() + 1));
        if (line.empty())
            return lines;
        lines.push_back(std::move(line));
    }
}

TStatus SaveAutoExec(TIniFile& profile, const StringList& lines) {
    profile.WriteIniList(AutoExecSection, AutoExecPrefix, lines);
    return profile.Save();
}

} // namespace talvo
