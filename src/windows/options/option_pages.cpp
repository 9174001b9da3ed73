/*
 * Describes the options dialog as data: one function per page returns its groups, and each entry
 * ties a control to a member of `TSettings`. `FIELD` makes both the control's name and the member
 * pointer from one identifier, so renaming a member renames its control too. The braces fill
 * aggregates by position, which is why an entry that sets a late field such as `Use` must spell
 * out the ones before it. `OptionPages` puts the pages in order.
 */
#include "windows/options/option_pages.h"

// clang-format off
#define FIELD(name) {#name, &TSettings::name}
// clang-format on

namespace talvo {
namespace {

// The three destinations must stay in the order of `NoticeDestination`, because a button's
// position is cast to the value. The empty group title leaves out the frame. The timeout is stored
// as text and limited to digits by its form, with the unit shown beside it.
TOptionPage GeneralPage() {
    return {
        "General",
        {{"",
          {TRadioOption{FIELD(PrivateNoticeDest),
                        "Private Notice Destination",
                        {"Server/Status Window", "Private Message Window", "Active Window"}},
           TCheckOption{FIELD(AutoMinNewMsgs), "Minimize New Message Windows"},
           TCheckOption{FIELD(UseDedicatedMsgWins), "Use Dedicated Message Windows", "", OptionUse::Unread},
           TCheckOption{FIELD(NoMsgInterrupts), "Suppress Message Interrupts"},
           TCheckOption{FIELD(BeepOnNotices), "Beep on Private Notices"},
           TCheckOption{FIELD(HideWindowTabs), "Hide Window Tabs"},
           TCheckOption{FIELD(AutoReconnect), "Auto reconnect on disconnect"},
           TTextOption{FIELD(ConnectTimeout), "Server Connection Timeout", TextForm::Digits, "seconds"}}}}};
}

// The six ban methods are matched to `BanMaskKind` by position, so a new one inserted in the
// middle would shift the meaning of those after it. The masks in the captions are display text and
// are not parsed. The kick message takes the default long form, without a unit or a validator.
TOptionPage OpsPage() {
    return {"Ops",
            {{"",
              {TCheckOption{FIELD(UseOpControlPanel), "Show Op Control Panel when Ops are granted"},
               TCheckOption{FIELD(ConfirmKicks), "Always Confirm Kicks"},
               TCheckOption{FIELD(PromptForKickMsg), "Always Prompt For Kick Message"},
               TCheckOption{FIELD(DeopOnBan), "Deop User prior to setting Ban"},
               TTextOption{FIELD(DefaultKickMsg), "Default Kick Msg"},
               TComboOption{FIELD(DefaultBanMethod),
                            "Ban Method",
                            {"User (nick!user@example.com)", "Ident, Port & Server (*!user@example.com)",
                             "Ident,Server (*!ident@*server)", "Port,Server ( *!*@port.server )",
                             "Nick (nick!*@*)", "Server (*!*@*server)"}}}}}};
}

// The path is ordinary long text and reaches the settings as typed, with no look at the file
// system.
TOptionPage SoundPage() {
    return {"Sound",
            {{"",
              {TCheckOption{FIELD(EnableSounds), "Enable Sounds"},
               TCheckOption{FIELD(NoSoundOverlap), "Ignore if already playing sound"},
               TTextOption{FIELD(SoundPath), "Default Sound Path"}}}}};
}

// Five check boxes in two columns split into three and two. Packet Size leaves its caption empty
// because the frame's title already names the single field. The two timeouts stand side by side,
// one per column, and the chat one is disabled while the file one can be edited.
TOptionPage DccPage() {
    return {"DCC",
            {{"",
              {TCheckOption{FIELD(AutoAcceptDCC), "Auto Accept DCC Transactions"},
               TCheckOption{FIELD(AutoMinDcc), "Auto Minimize DCC Windows"},
               TCheckOption{FIELD(AutoCloseDcc), "Auto Close DCC Windows on completion"},
               TCheckOption{FIELD(KeepDccLog), "Keep Dcc Transaction Log", "", OptionUse::Unread},
               TCheckOption{FIELD(LogDCCChats), "Log DCC Chats"}},
              2},
             {"",
              {TTextOption{FIELD(DefaultDCCGetPath), "Default Download Path"},
               TTextOption{FIELD(DefaultDCCSendPath), "Default Upload Path", TextForm::Long, "",
                           OptionUse::Unread}}},
             {"Packet Size", {TTextOption{FIELD(DCCBufferSize), "", TextForm::Digits, "bytes"}}},
             {"Timeouts",
              {TTextOption{FIELD(DCCChatTimeOut), "Chat", TextForm::Digits, "seconds", OptionUse::Unread},
               TTextOption{FIELD(DccFileTimeOut), "File", TextForm::Digits, "seconds"}},
              2}}};
}

// Both replies are free text of any length. The group has a title, so it is drawn with a frame.
TOptionPage CtcpPage() {
    return {"CTCP",
            {{"Default CTCP Responses",
              {TTextOption{FIELD(CTCPFinger), "Finger"}, TTextOption{FIELD(CTCPUserInfo), "User Info"}}}}};
}

// Each entry becomes a button that shows its caption in the chosen font. These buttons grow
// vertically, so the page gets no stretch at its end and they share its height.
TOptionPage FontsPage() {
    return {"Fonts",
            {{"",
              {TFontOption{FIELD(DefaultServerFontPanel), "Server Window"},
               TFontOption{FIELD(DefaultChannelFontPanel), "Channel Window"},
               TFontOption{FIELD(DefaultMessageFontPanel), "Private Message Windows"},
               TFontOption{FIELD(DefaultDccChatFontPanel), "DCC Chat Windows"}}}}};
}

// Both numbers are kept as strings of at most five digits, so 99999 is the largest that can be
// typed, and a field may also be left empty. The units are labels and do not convert anything.
TOptionPage FloodPage() {
    return {"Flood",
            {{"",
              {TCheckOption{FIELD(EnableFloodControl), "Enable Flood Control"},
               TTextOption{FIELD(FloodDelayRate), "Flood Delay Rate", TextForm::Digits, "ms"},
               TTextOption{FIELD(FloodLimit), "Flood Limit", TextForm::Digits, "lines"}}}}};
}

// Auto Reset Logs gives a name and no member, so its member pointer is null: the buttons appear
// disabled with the first one checked, and no setting is read or written. The name is written out
// because `FIELD` would need a member to point to.
TOptionPage LogsPage() {
    return {
        "Logs",
        {{"Auto Log",
          {TCheckOption{FIELD(LogChannels), "Channels"}, TCheckOption{FIELD(LogPrivMsg), "Private Messages"},
           TCheckOption{FIELD(LogServerMsg), "Server Messages", "", OptionUse::Unread}}},
         {"",
          {TRadioOption{{"AutoResetLogs"}, "Auto Reset Logs", {"Never (Manual)", "Daily", "Monthly"}},
           TTextOption{FIELD(LogDirectory), "Log Directory"}}}}};
}

// The first text of a list option is the label above the list, the second the question asked for a
// new or changed entry. The ampersand makes O the access key of its check box.
TOptionPage HilitePage() {
    return {"Hilite",
            {{"",
              {TListOption{FIELD(HighlightList), "Highlight any messages that contain the following words...",
                           "Enter any text you wish to have highlighted. You may enter mulitple words, but "
                           "they must be in sequence"},
               TCheckOption{FIELD(HiliteOwnMsgChkBox), "Highlight &Own Messages"},
               TCheckOption{FIELD(HiliteBeepChkBox), "Beep on Highlighted Message"}}}}};
}

// That the list holds nicknames is a request to the user: the editor turns away empty entries and
// checks nothing else. Names that a script adds while the dialog is open survive the merge.
TOptionPage NotifyPage() {
    return {"Notify",
            {{"",
              {TListOption{FIELD(NotifyList),
                           "Display a notfication message when any of the following people join or quit IRC. "
                           "This list may only contain nicknames.",
                           "Enter nickname of person you wish to be notified of when they join/leave IRC."},
               TCheckOption{FIELD(EnableNotifyChkBox), "Enable Notifications"}}}}};
}

// Nicknames and addresses share one list of plain strings, and nothing here marks which is which.
TOptionPage IgnorePage() {
    return {"Ignore",
            {{"",
              {TListOption{FIELD(IgnoreList),
                           "Ignore any messages sent to you by these people. You may use nicknames or "
                           "addresses in this list",
                           "Enter nickname or address of person you wish to ignore all messages from"},
               TCheckOption{FIELD(IgnoreEnabled), "Enable Ingore"}}}}};
}

// The switch is separate from the list, so turning it off keeps the entries.
TOptionPage AutoOpPage() {
    return {"Auto Op",
            {{"",
              {TListOption{
                   FIELD(AutoopList),
                   "Auto Op the following persons when they join a channel you are on. It is recommended "
                   "that only addresses be used here.",
                   "Enter nickname or address of person you wish to auto op when they join you on a channel"},
               TCheckOption{FIELD(EnableAutoOp), "Enable Auto Ops"}}}}};
}

// One list serves two independent switches, so either protection can be on without the other.
TOptionPage ProtectPage() {
    return {"Protect",
            {{"",
              {TListOption{FIELD(ProtectList),
                           "Protect these people deops, kicks and bans. You may use nicknames in this list",
                           "Enter nickname of person you wish to protect from deops, kicks and bans"},
               TCheckOption{FIELD(EnableProtect), "Enable Protection"},
               TCheckOption{FIELD(EnableBanProtect), "Enable Ban Protection"}}}}};
}

// Columns fill from top to bottom: of the 11 check boxes the first six, down to Auto Tile Windows,
// stand on the left and five on the right. Adding one evens them out at six each. The height
// adjustment is `Short` and not `Digits`, which gives a narrow box without a validator, so a minus
// sign can be typed.
TOptionPage MiscPage() {
    return {
        "Misc",
        {{"",
          {TCheckOption{FIELD(EnhancedEvents), "Enhanced Events Format", "Displays events with event tags"},
           TCheckOption{FIELD(HideServerPingPong), "Hide Server Ping/Pong",
                        "Hides the server's ping messages"},
           TCheckOption{FIELD(AutoJoin), "Auto Join Channel on Invite"},
           TCheckOption{FIELD(AutoRejoin), "Auto Rejoin if Kicked"},
           TCheckOption{FIELD(HideOwnNick), "Hide Own Nickname in Chat"},
           TCheckOption{FIELD(AutoTile), "Auto Tile Windows"},
           TCheckOption{FIELD(BeepOnInactive), "Beep On Inactive Msgs"},
           TCheckOption{FIELD(AutoWhoisOnMsg), "Whois On Private Msg"},
           TCheckOption{FIELD(AutoWrap), "Auto Rewrap Text"},
           TCheckOption{FIELD(HideJoinsParts), "Hide Joins/Parts/Quits"},
           TCheckOption{FIELD(MultiLineEditors), "Multi Line Editor"}},
          2},
         {"",
          {TTextOption{FIELD(EditHeightAdj), "Edit Height Adjust", TextForm::Short, "pixels"},
           TTextOption{FIELD(LogOffMessage), "Default Sign Off Message"}}}}};
}

} // namespace

// The order here is the order of the tabs, and a page missing from this list does not appear. The
// last entry is also the page on which a new dialog opens.
std::vector<TOptionPage> OptionPages() {
    return {GeneralPage(), OpsPage(),    SoundPage(),  DccPage(),    CtcpPage(),   FontsPage(),   FloodPage(),
            LogsPage(),    HilitePage(), NotifyPage(), IgnorePage(), AutoOpPage(), ProtectPage(), MiscPage()};
}

} // namespace talvo
