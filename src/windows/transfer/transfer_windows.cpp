/*
 * Gives the signals of a TDcc their windows and puts its questions in dialogs above the top-level
 * window. Watch makes one window for each transfer that starts, with the server window as parent,
 * and OpenForSession has it close with the session. No list of windows is kept: ReceivingWindows
 * searches the widget tree when asked.
 */
#include "windows/transfer/transfer_windows.h"

#include "dcc/dcc.h"
#include "tools/bio_dialog.h"
#include "view/dialogs.h"
#include "windows/transfer/dcc_confirm_window.h"
#include "windows/transfer/dcc_get_window.h"
#include "windows/transfer/dcc_send_window.h"

#include <algorithm>

namespace talvo {
namespace {

void OpenForSession(TTransferWindow* window, TSession& session) {
    using Opening = TTransferWindow::Opening;
    QObject::connect(&session, &TSession::Closed, window, &QWidget::close);
    window->Open(session.Settings().AutoMinDcc ? Opening::Minimized : Opening::Normal);
}

template <typename Window>
std::ptrdiff_t CountOpen(const QWidget& frame) {
    // The search goes down through all descendants. Hidden windows are left out, but minimised
    // ones still count as visible in Qt.
    return std::ranges::count_if(frame.findChildren<Window*>(), &QWidget::isVisible);
}

} // namespace

void TTransferWindows::Watch(TDcc& dcc) {
    // The lambdas keep this pointer, so the session must outlive the signals of `dcc`.
    auto* session = &dcc.Session();
    connect(&dcc, &TDcc::SendStarted, this, [this, session](TFileSender* sender) {
        OpenForSession(new TDCCSendWindow(*sender, &serverWindow_), *session);
    });
    connect(&dcc, &TDcc::ReceiveStarted, this, [this, session](TFileReceiver* receiver) {
        OpenForSession(new TDCCGetWindow(*receiver, &serverWindow_), *session);
    });
    connect(&dcc, &TDcc::BioCardReceived, this,
            [this](const std::string& path) { ShowBioCard(serverWindow_.window(), path); });
}

TFileAnswer TTransferWindows::ConfirmFile(std::string_view nick, const std::string& targetPath) {
    return TDCCConfirmWindow(serverWindow_.window(), nick, targetPath).Ask();
}

std::optional<std::string> TTransferWindows::ResolveExistingFile(std::string_view name,
                                                                 const std::string& targetPath) {
    const auto question = Concat(name, " already exists. Do you want to rename the file?");
    const auto answer = AskYesNoCancel(serverWindow_.window(), question, {});
    if (answer == Answer::Yes)
        return RenameTargetFile(serverWindow_.window(), targetPath);
    // No keeps the target path as it is and Cancel gives nothing; after Yes the result is whatever
    // the renaming returned.
    return answer == Answer::No ? std::optional(targetPath) : std::nullopt;
}

bool TTransferWindows::ConfirmChat(std::string_view nick) {
    return AskYesNo(serverWindow_.window(), Concat(nick, " is requesting a DCC Chat. Accept the request?"),
                    "DCC Chat Request");
}

std::ptrdiff_t TTransferWindows::ReceivingWindows() const {
    const auto& frame = *serverWindow_.window();
    return CountOpen<TDCCGetWindow>(frame) + CountOpen<TBioDialog>(frame);
}

} // namespace talvo
