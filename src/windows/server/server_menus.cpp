/*
 * Builds the Server and Channel menus for a window's session. The entries of the first come from a
 * table, and choosing one hands its command to the session, which therefore has to live as long as
 * the menus can be used.
 */
#include "windows/server/server_menus.h"

#include "session/session.h"
#include "view/controls.h"

namespace talvo {

namespace {

struct TRequestItem {
    const char* Name;
    const char* Caption;
    const char* Command;
};

// The menu shows these in the order of the table. A new request needs no more than a new row here.
constexpr TRequestItem RequestItems[] = {
    {"GetServerAdministrationInfo1", "Get Server Administration Info", "/ADMIN"},
    {"GetMessageoftheDay1", "Get Message of the Day (MOTD)", "/MOTD"},
    {"GetServerInformation1", "Get Server Information", "/INFO"},
    {"GetServerLinksInformation1", "Get Server Links Information", "/LINKS"},
    {"GetServerMapInformation1", "Get Server Map Information", "/MAP"},
    {"ShowListofValidServerCommands1", "Get List of Valid Server Commands", "/HELP"},
    {"GetServerStatistics1", "Get Server Statistics", "/STATS"},
    {"GetServerTome1", "Get Server Time", "/TIME"},
    {"GetServerVersion1", "Get Server Version", "/VERSION"},
    {"GetListofAllUsers1", "Get List of All Users", "/LUSERS"},
};

} // namespace

QList<QMenu*> MakeServerMenus(TSession& session, QWidget* owner) {
    auto* server = Named<QMenu>("ServerCommands1", "&Server", owner);
    for (const auto& item : RequestItems)
        AddMenuItem(server, item.Name, item.Caption,
                    [&session, &item] { session.InterpretCommand(item.Command); });

    auto* channel = Named<QMenu>("ChannelCommands1", "&Channel", owner);
    AddMenuItem(channel, "ListChannels1", "&List Channels", {});
    AddMenuItem(channel, "JoinChannel1", "&Join Channel", {});
    AddMenuItem(channel, "ShowChannelOccupants1", "Show Channel Occupants", {});
    AddMenuItem(channel, "ShowChannelMode1", "Show Channel Mode", {});
    return {server, channel};
}

} // namespace talvo
