// The whole program on a real server, worked through its widgets as a user would work it.
#pragma once

#include "e2e/irc_user.h"
#include "frame/main_form.h"
#include "platform/timer.h"
#include "support/dialog_driver.h"
#include "windows/message/message_window.h"
#include "windows/server/server_window.h"

namespace talvo {

/// Fails the test, with `what`, unless the condition comes true.
void Await(const std::function<bool()>& condition, std::string_view what);

/// Chooses the menu item or presses the button of that name, which must be enabled.
void Click(const QObject& owner, const char* name);
/// Replaces the text of a line edit, a combo box or a memo.
void Fill(const QObject& owner, const char* name, std::string_view text);
/// Enters a line in the window's input line.
void Type(const QObject& window, std::string_view line);
/// Clicks on these entries of the nick list, and only on these.
void Select(const QObject& channel, const StringList& entries);

std::string TextOf(const QObject& window);
/// These wait until the window shows it.
void ExpectText(const QObject& window, std::string_view part);
void ExpectCaption(const QWidget& window, std::string_view part);
void ExpectNames(const QObject& channel, std::string_view entries);

class TProgramFixture : public testing::Test {
public:
    TProgramFixture();

    /// Fills in the connection dialog, and returns the new window, which is not connected yet.
    TServerWindow& OpenConnection(const TIrcServer& to, std::string_view nick, std::string_view altNick = {},
                                  std::string_view password = {});
    /// Presses Connect and waits for the login.
    static void Connect(TServerWindow& status);
    static void ExpectOffline(TServerWindow& status);
    TServerWindow& LogIn(std::string_view nick = "me");
    TMessageWindow& Join(TServerWindow& status, std::string_view channel);

    TMessageWindow* FindWindow(const TServerWindow& status, std::string_view tab);
    /// Waits for it to open.
    TMessageWindow& Window(const TServerWindow& status, std::string_view tab);
    void ExpectClosed(const TServerWindow& status, std::string_view tab);

    /// Ticks these boxes in the options of the active window.
    void SwitchOn(std::initializer_list<const char*> options);
    /// Makes a user level in the events editor, and switches the events on.
    void AddLevel(std::string_view name, std::string_view users, std::string_view events);
    /// Answers the next one-line question.
    void ExpectEntry(std::string_view caption, std::string_view answer);
    /// Answers the next dialog with its button of that name.
    void ExpectDialog(const char* button);
    /// Waits for a DCC request, and lets the time pass after which the program attends to it.
    void AttendToOffer();

    TManualClock clock;
    TIrcServer server;
    TDialogDriver driver;
    bool exited = false;
    TMainForm form;

private:
    int waitingOffers_ = 0;
};

} // namespace talvo
