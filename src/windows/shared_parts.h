// What the frame hands to every server window. All of it lasts as long as the program.
#pragma once

#include "windows/window_host.h"

namespace talvo {

class TChannelListDialog;
class TDCCFileWindow;
class TWorkspace;
struct TScriptLibrary;

struct TSharedParts {
    TWindowHost& Host;
    TScriptLibrary& Library;
    TWorkspace& Workspace;
    TDCCFileWindow& DCCFileWindow;
    TChannelListDialog& ChannelListDialog;
};

} // namespace talvo
