/*
 * Keeps one width and height per window kind in the session's profile, so conversations of the
 * same kind share the size saved last.
 */
#include "windows/message/window_sizes.h"

#include "session/session.h"

namespace talvo {

namespace {

constexpr QSize SmallestUsual(520, 320);
constexpr QSize Largest(16384, 16384);

std::string_view WindowSizeSection(MessageWindowKind kind) {
    // Indexed by the enumerator's value, so the order must follow `MessageWindowKind`.
    constexpr std::string_view Sections[] = {"ChannelWindow", "MessageWindow", "DccChatWindow"};
    return Sections[static_cast<int>(kind)];
}

} // namespace

QSize LoadWindowSize(const TConversation& conversation, QSize area) {
    const TIniFile profile(conversation.Session().ProfileName());
    const auto section = WindowSizeSection(conversation.Kind());
    const QSize saved(profile.ReadInteger(section, "width", -1), profile.ReadInteger(section, "height", -1));
    // A missing key reads as -1, which makes the size invalid.
    if (saved.isValid())
        return saved.boundedTo(Largest);
    // The area is applied last and wins over the minimum: a channel gets 880x704 of 1000x800, but
    // in 400x300 it gets 400x300, not 520x320.
    return (area * (conversation.IsChannel() ? 0.88 : 0.62)).expandedTo(SmallestUsual).boundedTo(area);
}

TStatus SaveWindowSize(const TConversation& conversation, QSize size) {
    TIniFile profile(conversation.Session().ProfileName());
    const auto section = WindowSizeSection(conversation.Kind());
    profile.WriteInteger(section, "width", size.width());
    profile.WriteInteger(section, "height", size.height());
    return profile.Save();
}

} // namespace talvo
