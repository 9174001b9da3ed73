/*
 * Creates the shared tools, connects each session to them and collects the results of saving.
 */
#include "frame/tool_forms.h"

#include "session/session.h"

namespace talvo {

// `Library` is declared first, so it is ready when the editors take parts of it. The frame is the
// Qt parent of the forms but does not delete them: as members they are gone before its own child
// cleanup.
TToolForms::TToolForms(QWidget& frame)
    : ChannelsFolderWindow(&frame), DCCFileWindow(&frame), AliasWindow(Library.Aliases, &frame),
      PopupForm(Library.Popups, &frame), UrlCatcher(&frame), IdentServerForm(&frame),
      ChannelListDialog(&frame), EventsForm(Library.Events, &frame), FingerClient(&frame),
      IrcMediaPlayer(&frame) {}

// Meant to be called once for a session; a second call would connect the signals twice.
void TToolForms::Serve(TSession& session) {
    ChannelsFolderWindow.RegisterServer(session);
    QObject::connect(&session, &TSession::MessageShown, &UrlCatcher, &TUrlCatcher::CatchUrls);
    QObject::connect(&session, &TSession::WaveRequested, &IrcMediaPlayer,
                     [this, &session](const std::string& path) { WavePlayer.PlayWave(session, path); });
    QObject::connect(&session, &TSession::MediaRequested, &IrcMediaPlayer,
                     [this, &session](std::string_view nick, const std::string& path) {
                         // The option is read at each request, so a change applies to the next
                         // file.
                         IrcMediaPlayer.PlayFile(nick, path, session.Settings().NoSoundOverlap);
                     });
}

std::vector<TStatus> TToolForms::SaveSettings() {
    return {ChannelsFolderWindow.SaveSettings(), UrlCatcher.SaveSettings(), IdentServerForm.SaveSettings(),
            EventsForm.SaveSettings(), FingerClient.SaveSettings()};
}

} // namespace talvo
