// A server window in a bare MDI area, logged in to a server that the test plays.
#pragma once

#include "platform/folders.h"
#include "platform/retire.h"
#include "script/script_library.h"
#include "script/workspace.h"
#include "support/dialog_driver.h"
#include "support/loopback_peer.h"
#include "view/input_line.h"
#include "windows/message/message_window.h"
#include "windows/row_list.h"
#include "windows/server/channel_list_dialog.h"
#include "windows/server/server_window.h"
#include "windows/transfer/dcc_file_window.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <gmock/gmock.h>

namespace talvo {

// Serves as window host and workspace at once, which is why the fixture passes the same object
// twice to the server window. Calls the tests don't need do nothing or return empty values.
class TBareFrame : public TWindowHost, public TWorkspace {
public:
    QMdiArea Area;
    // Not owned, in order of opening: Interpreters() reads the front and the fixture's Newest()
    // the back, so an insertion anywhere but the end would break both.
    std::vector<TFrameWindow*> Windows;
    Opening LastOpening = Opening::Active;

    QWidget* Frame() override { return &Area; }
    void AddWindow(TFrameWindow& window, Opening opening) override {
        Windows.push_back(&window);
        LastOpening = opening;
        // addSubWindow wraps the window in a QMdiSubWindow that becomes its parent; RemoveWindow
        // relies on that parent.
        auto* subWindow = Area.addSubWindow(&window);
        subWindow->resize(window.DefaultSize(Area.size()));
        subWindow->show();
    }
    void RemoveWindow(TFrameWindow& window) override {
        std::erase(Windows, &window);
        // Hides and retires the wrapper rather than the window, since a Qt parent deletes its
        // children with it.
        window.parentWidget()->hide();
        Retire(window.parentWidget());
    }
    void SetKeepOnTop(TFrameWindow&, bool) override {}
    QWidget* SelectedTabWindow() override { return nullptr; }

    // Needs at least one open window, as front() on an empty vector is undefined.
    std::vector<TInterpreter*> Interpreters() override { return {&Windows.front()->Server().Interpreter()}; }
    std::vector<TConversation*> Conversations() override { return {}; }
    void Tile() override {}
    void Cascade() override {}
    void Exit() override {}
    void Finger(TSession&, std::string_view) override {}
    void DnsLookup(TSession&, std::string_view) override {}
    void ShowBioCard(const std::string&) override {}
    std::optional<std::string> SelectedUrl() override { return {}; }
    TStatus RunProgram(const StringList&) override { return {}; }
};

class TWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        frame_.Area.resize(900, 600);
        frame_.Area.show();
        // Listen() has to run first because its result completes the address the server window
        // connects to.
        const TIdentity identity{Concat("127.0.0.1:", peer_.Listen()), "Me", "me@here", "me", "me2"};
        server_ = new TServerWindow({frame_, library_, frame_, fileWindow_, filterDialog_},
                                    DefaultProfileFile(), identity, {});
    }

    void TearDown() override {
        // A test may already have destroyed the window or closed the session, so both are checked
        // before closing.
        if (server_ && !Session().IsClosed())
            Session().Close();
        // The QPointer turns null once the window is destroyed, so this waits for that while the
        // frame and library still exist.
        EXPECT_TRUE(WaitUntil([&] { return !server_; }));
    }

    TSession& Session() { return server_->Session(); }

    void LogIn() {
        Press(*server_, "ConnectBtn");
        ASSERT_TRUE(peer_.Accept());
        ASSERT_NE(peer_.WaitForLine("USER"), "");
        Receive(":srv 001 me :Welcome\r\n:srv 376 me :End");
        // Discards what the client sent during login, so a test's first Sent() starts with its own
        // lines.
        Sent();
    }

    void Receive(std::string_view lines) {
        // Feeds the connection directly instead of through the socket. The final line break is
        // added here, so callers only put breaks between lines.
        Session().Connection().Receive(Concat(lines, "\r\n"));
        Settle();
    }

    /// Without the blanks that some lines end in.
    StringList Sent() {
        auto lines = peer_.TakeLines();
        for (auto& line : lines)
            line.erase(line.find_last_not_of(' ') + 1);
        return lines;
    }

    // The window opened last must be a message window, because the cast result is dereferenced
    // unchecked.
    TMessageWindow& Newest() { return *qobject_cast<TMessageWindow*>(frame_.Windows.back()); }

    TMessageWindow& Join(std::string_view names) {
        Receive(Concat(":me!me@here JOIN #den\r\n:srv 353 me = #den :", names, "\r\n:srv 366 me #den :End"));
        Sent();
        return Newest();
    }

    static void Choose(const QObject& owner, const char* name) { Control<QAction>(owner, name).trigger(); }

    static void Type(const QObject& window, std::string_view line) {
        auto& input = Control<TInputLine>(window, "CmdLineEdit");
        input.SetText(line);
        QTest::keyClick(&input, Qt::Key_Return);
    }

    static void Select(TRowList& list, std::initializer_list<int> rows) {
        // The Select flag only adds rows, so the old selection has to go first.
        list.clearSelection();
        for (const int row : rows)
            list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::Select);
    }

    static StringList Selected(const TRowList& list) {
        StringList texts;
        for (const int row : list.SelectedRows())
            texts.push_back(list.model()->index(row, 0).data().toString().toStdString());
        return texts;
    }

    TDialogDriver dialogs_;
    TScriptLibrary library_;
    TDCCFileWindow fileWindow_;
    TChannelListDialog filterDialog_;
    TLoopbackPeer peer_;
    // Declared after the library, dialogs and peer, so it is destroyed before them, along with any
    // sub windows still in its area.
    TBareFrame frame_;
    QPointer<TServerWindow> server_;
};

} // namespace talvo
