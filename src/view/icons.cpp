/*
 * Turns icon numbers and line kinds into pictures from the linked resources, and keeps what it has
 * read. Window and toolbar icons stay in a static table, while line pictures go through Qt's
 * pixmap cache, which may drop them, so that they are drawn again on the next request.
 */
#include "view/icons.h"

#include <QPixmapCache>

#include <iterator>

// Naming the resources makes the linker take them from this static library. Qt wants it outside any
// namespace.
static void LinkIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace talvo {
namespace {

constexpr const char* IconNames[] = {
    "talvo",       "window/server",  "window/channel", "window/query",  "window/chat",
    "tool/login",  "tool/favorites", "tool/www",       "tool/media",    "tool/aliases",
    "tool/events", "tool/popups",    "tool/finger",    "tool/dcc_send", "tool/prefs",
};
// This checks the count but not the order. `LoadIcon` takes the enum value as the index, so a new
// name must stand at the same place as its value in `Icon`.
static_assert(std::size(IconNames) == static_cast<std::size_t>(Icon::Prefs) + 1);

constexpr std::pair<LineKind, const char*> LineIconNames[] = {
    {LineKind::NoteRed, "line/note_red"},
    {LineKind::Join, "line/join"},
    {LineKind::Part, "line/part"},
    {LineKind::Kick, "line/kick"},
    {LineKind::NoteBlue, "line/note_blue"},
    {LineKind::NoteGreen, "line/note_green"},
    {LineKind::NoteYellow, "line/note_yellow"},
    {LineKind::Wallops, "line/wallops"},
    {LineKind::Media, "line/media"},
    {LineKind::CtcpReply, "line/ctcp_reply"},
    {LineKind::Action, "line/action"},
    {LineKind::Error, "line/error"},
    {LineKind::InfoGray, "line/info_gray"},
    {LineKind::Away, "line/away"},
    {LineKind::IrcOp, "line/irc_op"},
    {LineKind::Ctcp, "line/ctcp"},
};

QIcon ReadIcon(const char* name) {
    LinkIconResources();
    return QIcon(QString(":/icons/%1.svg").arg(name));
}

QPixmap SharedLineIcon(const char* name, qreal pixelRatio) {
    // The ratio is part of the key, so that a screen of ratio 2 gets its own `line/join@2` and not
    // the blurred enlargement of a pixmap drawn for ratio 1.
    const auto key = QString("%1@%2").arg(name).arg(pixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = ReadIcon(name).pixmap(LineIconSize, pixelRatio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

QIcon LoadIcon(Icon icon) {
    // Each new QIcon would be drawn anew, and leave its own pixmaps in the cache.
    static QIcon loaded[std::size(IconNames)];
    const auto index = static_cast<int>(icon);
    if (loaded[index].isNull())
        loaded[index] = ReadIcon(IconNames[index]);
    return loaded[index];
}

// A kind that is not in the table ends in a null pixmap, which makes `TLinePainter::DrawNext` fall
// back to the prefix.
QPixmap LineIcon(LineKind kind, qreal pixelRatio) {
    for (const auto& [iconKind, name] : LineIconNames)
        if (iconKind == kind)
            return SharedLineIcon(name, pixelRatio);
    return {};
}

} // namespace talvo
