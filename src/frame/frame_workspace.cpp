/*
 * Passes what commands and scripts ask for on to the form: window lists come from its registry,
 * the layout from its client area, and finger, DNS and link requests go to its tools. The one
 * thing it keeps is the reference to the form, so a call sees the windows as they are at that
 * moment.
 */
#include "frame/frame_workspace.h"

#include "frame/main_form.h"
#include "frame/tool_forms.h"
#include "platform/programs.h"
#include "tools/bio_dialog.h"
#include "windows/message/message_window.h"
#include "windows/server/server_window.h"

namespace talvo {

// Built anew on each call, with the windows kept on top before the MDI children.
std::vector<TInterpreter*> TFrameWorkspace::Interpreters() {
    std::vector<TInterpreter*> interpreters;
    for (auto* window : form_.Registry().Windows<TServerWindow>())
        interpreters.push_back(&window->Interpreter());
    return interpreters;
}

std::vector<TConversation*> TFrameWorkspace::Conversations() {
    std::vector<TConversation*> conversations;
    for (auto* window : form_.Registry().Windows<TMessageWindow>())
        conversations.push_back(&window->Conversation());
    return conversations;
}

void TFrameWorkspace::Tile() {
    form_.ClientArea().tileSubWindows();
}

void TFrameWorkspace::Cascade() {
    form_.ClientArea().cascadeSubWindows();
}

// Takes the same way as the frame's close button, so a window can refuse and the program goes on.
void TFrameWorkspace::Exit() {
    form_.RequestClose();
}

void TFrameWorkspace::Finger(TSession& output, std::string_view address) {
    form_.Tools().FingerClient.Finger(output, address);
}

void TFrameWorkspace::DnsLookup(TSession& output, std::string_view host) {
    form_.Tools().FingerClient.DnsLookup(output, host);
}

void TFrameWorkspace::ShowBioCard(const std::string& path) {
    // The qualifier is needed, because the method's own name hides the free function.
    talvo::ShowBioCard(&form_, path);
}

std::optional<std::string> TFrameWorkspace::SelectedUrl() {
    return form_.Tools().UrlCatcher.SelectedUrl();
}

TStatus TFrameWorkspace::RunProgram(const StringList& arguments) {
    return StartProgram(arguments);
}

} // namespace talvo
