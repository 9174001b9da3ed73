// The tools that all connections share, created at start and hidden until they are called for.
#pragma once

#include "script/script_library.h"
#include "tools/editors/events_form.h"
#include "tools/editors/script_file_form.h"
#include "tools/favorites/channels_folder_window.h"
#include "tools/finger/finger_client.h"
#include "tools/ident/ident_server_form.h"
#include "tools/media/irc_media_player.h"
#include "tools/media/wave_player.h"
#include "tools/urls/url_catcher.h"
#include "windows/server/channel_list_dialog.h"
#include "windows/transfer/dcc_file_window.h"

namespace talvo {

/// Each form loads its own file, and the script editors report one that they cannot read.
struct TToolForms {
    explicit TToolForms(QWidget& frame);

    /// Lets the session's messages, sounds and favourites reach the tools.
    void Serve(TSession& session);

    /// The result of each form that keeps a file.
    std::vector<TStatus> SaveSettings();

    TScriptLibrary Library;
    TChannelsFolderWindow ChannelsFolderWindow;
    TDCCFileWindow DCCFileWindow;
    TAliasWindow AliasWindow;
    TPopupForm PopupForm;
    TUrlCatcher UrlCatcher;
    TIdentServerForm IdentServerForm;
    TChannelListDialog ChannelListDialog;
    TEventsForm EventsForm;
    TFingerClient FingerClient;
    TIrcMediaPlayer IrcMediaPlayer;
    TWavePlayer WavePlayer;
};

} // namespace talvo
