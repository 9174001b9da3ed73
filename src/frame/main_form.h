// The program's one top-level window, which creates everything else and wires it together.
#pragma once

#include "frame/client_area.h"
#include "frame/frame_workspace.h"
#include "frame/window_registry.h"
#include "settings/identity.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QToolBar;

namespace talvo {

class TMainMenu;
class TPlacement;
class TServerWindow;
class TWindowTabs;
struct TToolForms;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    TMainForm();
    /// Saves nothing.
    ~TMainForm() override;

    TClientArea& ClientArea() { return *clientArea_; }
    TWindowRegistry& Registry() { return *registry_; }
    TToolForms& Tools() { return *tools_; }

    /// Asks for server and identity, then opens a server window, which does not connect by itself.
    void Connect1Click();
    TServerWindow& OpenServerWindow(const std::string& profileName, const TIdentity& identity,
                                    const StringList& servers = {});
    void EditServerList1Click();

    /// Asks every window to close. Unless one refuses, it saves the settings and emits `Closed`.
    bool RequestClose();
    /// The same for when nobody is there to ask: no window can refuse.
    void Terminate();
    /// Saves what closing would save, and tells of failures on the standard error stream.
    void SaveUnattended();

signals:
    void Closed();

private:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void BuildLayout();
    void FollowTools();
    bool CloseWindows();
    /// One line for each failure.
    TStatus SaveSettings();
    void FinishClosing();

    QToolBar* toolBar_;
    TClientArea* clientArea_;
    TWindowTabs* windowTabs_;
    QLabel* statusLine_;
    TPlacement* placement_;
    TFrameWorkspace workspace_{*this};
    std::unique_ptr<TToolForms> tools_;
    std::unique_ptr<TWindowRegistry> registry_; ///< after the tools, which its windows use
    std::unique_ptr<TMainMenu> mainMenu_;
    bool closed_ = false;
};

} // namespace talvo
