// The window of one IRC connection. It owns the session and opens a window for each of its conversations.
#pragma once

#include "session/session.h"
#include "windows/frame_window.h"
#include "windows/shared_parts.h"
#include "windows/window_questions.h"

#include <memory>

class QSplitter;

namespace talvo {

class TChannelListPane;
class TCommandBar;
class TDcc;
class TInterpreter;
class TOptionsDialog;
class TPlacement;
class TTransferWindows;

/// What concerns the frame's tools (sounds, addresses in messages, favourites, hiding the tabs) is left to
/// the frame, which connects to the session.
class TServerWindow final : public TFrameWindow {
    Q_OBJECT

public:
    /// Adds itself to the host, which owns it from then on. `servers` fill the server box.
    TServerWindow(const TSharedParts& shared, const std::string& profileName, const TIdentity& identity,
                  const StringList& servers);
    ~TServerWindow() override;

    TSession& Session() { return session_; }
    TDcc& Dcc() { return *dcc_; }
    TInterpreter& Interpreter() { return *interpreter_; }
    const TSharedParts& Shared() const { return shared_; }

    TServerWindow& Server() override { return *this; }
    QList<QMenu*> MergedMenus() const override { return mergedMenus_; }
    QSize DefaultSize(QSize area) const override;
    /// Refuses during a connection attempt, which it cancels instead.
    bool RequestClose() override;
    TStatus SavePlacement() const;

    void ShowOptions();
    void EditAutoExec();
    void ShowDCCSender();

private:
    void BuildLayout();
    void BuildControlMenu();
    void FollowSession();
    void HandleInput(const std::string& line);
    void ApplyOptions();
    void UpdateCaption() override;
    void ZoomChannelList(bool zoomed);
    void OpenConversation(TConversation* conversation, OpenedBy opener);
    void SetAway();

    TSharedParts shared_;
    TWindowQuestions questions_;
    TSession session_;
    std::unique_ptr<TTransferWindows> transferWindows_;
    std::unique_ptr<TDcc> dcc_;
    std::unique_ptr<TInterpreter> interpreter_;
    QSplitter* splitter_;
    QWidget* messagePanel_;
    TChannelListPane* channelListPane_;
    TCommandBar* commandBar_;
    TPlacement* placement_ = nullptr;
    TOptionsDialog* optionsDialog_ = nullptr; ///< made when it is first needed
    QList<QMenu*> mergedMenus_;
};

} // namespace talvo
