// The whole program in one test: a main form, and a server for it to talk to.
#pragma once

#include "frame/main_form.h"
#include "platform/folders.h"
#include "support/dialog_driver.h"
#include "support/loopback_peer.h"
#include "windows/message/message_window.h"
#include "windows/server/server_window.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTabBar>

namespace talvo {

// Runs the form against a scripted peer: a test plays the server's part by hand, sending raw
// protocol lines and reading what the program wrote. LogIn or OpenServer comes first, then Join
// and Receive.
class TFrameFixture : public testing::Test {
protected:
    TFrameFixture() { Start(); }

    /// Also starts the program anew.
    void Start() {
        // The old form must be gone before the new one is built. Assignment alone would construct
        // the second while the first still lived, and the first could not have finished its work
        // by then.
        form.reset();
        form = std::make_unique<TMainForm>();
        QObject::connect(form.get(), &TMainForm::Closed, [this] { ++closings; });
        form->show();
        // Keyboard focus depends on the form being the active window, so nothing goes on before
        // that.
        EXPECT_TRUE(WaitUntil([&] { return form->isActiveWindow(); }));
    }

    TServerWindow& OpenServer() {
        return form->OpenServerWindow(
            DefaultProfileFile(),
            {.ServerPref = Concat("127.0.0.1:", port), .EMail = "me@host", .Nick1 = "me"});
    }

    TServerWindow& LogIn() {
        auto& window = OpenServer();
        // Receive uses a PING as its marker, which would otherwise leave traces in the status
        // window.
        window.Session().Settings().HideServerPingPong = true;
        window.Session().Connection().Connect();
        EXPECT_TRUE(server.Accept());
        // The welcome may be sent only after the program has introduced itself; 001 confirms the
        // nick and 376 ends the message of the day.
        server.WaitForLine("USER");
        Receive(":irc.test 001 me :Welcome\r\n:irc.test 376 me :End");
        return window;
    }

    /// Returns when the program has handled `lines` and shows the outcome.
    void Receive(std::string_view lines) {
        // The program handles lines in order, so its answer to the trailing PING proves that
        // everything before it has been dealt with.
        server.Send(Concat(lines, "\r\nPING :handled\r\n"));
        EXPECT_NE(server.WaitForLine("handled"), "");
        Settle();
    }

    TMessageWindow& Join(std::string_view channel) {
        // The server simply announces the join; no /join command is involved.
        Receive(Concat(":me!me@host JOIN ", channel));
        return Window(channel);
    }

    // Looks the window up by its tab text and throws when there is none, so callers need no null
    // check.
    TMessageWindow& Window(std::string_view name) {
        for (auto* window : form->Registry().Windows<TMessageWindow>()) {
            if (window->TabText() == name)
                return *window;
        }
        throw std::runtime_error(Concat("no window for ", name));
    }

    // Works only while the window sits in the client area. A window that floats on its own has no
    // sub-window around it.
    static QMdiSubWindow& SubWindow(QWidget& window) {
        return dynamic_cast<QMdiSubWindow&>(*window.parentWidget());
    }

    QAction& Item(const char* name) { return Control<QAction>(*form, name); }
    QTabBar& TabBar() { return Control<QTabBar>(*form, "WindowTabs"); }

    /// The selected tab is in brackets, and one with activity ends in "!".
    StringList Tabs() {
        StringList tabs;
        for (int index = 0; index < TabBar().count(); ++index) {
            const auto text = TabBar().tabText(index).toStdString();
            // The current tab is tested first, so a selected tab is never shown with "!". A valid
            // text colour is what marks activity on the others.
            tabs.push_back(index == TabBar().currentIndex()         ? Concat('[', text, ']')
                           : TabBar().tabTextColor(index).isValid() ? Concat(text, '!')
                                                                    : text);
        }
        return tabs;
    }

    TDialogDriver driver;
    TLoopbackPeer server;
    // Listening starts here, after the server member exists and before the constructor body starts
    // the form.
    std::uint16_t port = server.Listen();
    int closings = 0;
    // Declared last and so destroyed first, while the counter, the server and the driver that it
    // may still reach are alive.
    std::unique_ptr<TMainForm> form;
};

} // namespace talvo
