/*
 * Drives the program's windows the way a user would and waits for the effects. The free functions
 * find controls by object name, act on them and poll for text, and the fixture's methods combine
 * them into steps such as logging in, joining or changing options. Waiting goes through ComesTrue,
 * which looks just once after a failure. A modal dialog is announced to the driver before the
 * click that opens it, since that click does not return until the dialog closes.
 */
#include "e2e/program_fixture.h"

#include "view/input_line.h"
#include "view/qt_text.h"
#include "view/text_scroller.h"
#include "windows/row_list.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace talvo {

namespace {

using namespace std::chrono_literals;

/// After a failure the story is lost anyway, and every further step would be waited for in vain.
bool ComesTrue(const std::function<bool()>& condition) {
    return testing::Test::HasFailure() ? condition() : WaitUntil(condition);
}

void ExpectEventually(const std::function<std::string()>& text,
                      const testing::Matcher<std::string>& matcher) {
    // The outcome is dropped on purpose: the check below reads the text again, so a failure
    // reports what was there at the end.
    ComesTrue([&] { return matcher.Matches(text()); });
    EXPECT_THAT(text(), matcher);
}

StringList Entries(const TRowList& list) {
    StringList entries;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        entries.push_back(ToBytes(list.model()->index(row, 0).data().toString()));
    return entries;
}

// The entries @me and ann with a space between give "@me ann". The separator is left out while the
// result is empty, so empty texts at the front leave no trace.
std::string Joined(const StringList& texts, std::string_view separator) {
    std::string all;
    for (const auto& text : texts)
        all += Concat(all.empty() ? "" : separator, text);
    return all;
}

} // namespace

void Await(const std::function<bool()>& condition, std::string_view what) {
    EXPECT_TRUE(ComesTrue(condition)) << "waited in vain for " << what;
}

void Click(const QObject& owner, const char* name) {
    auto& control = Control<QObject>(owner, name);
    // QObject has no isEnabled(), but actions and widgets both have this property.
    EXPECT_TRUE(control.property("enabled").toBool()) << name << " is disabled";
    if (auto* item = qobject_cast<QAction*>(&control))
        item->trigger();
    else
        Press(owner, name);
}

void Fill(const QObject& owner, const char* name, std::string_view text) {
    auto* control = &Control(owner, name);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        control = combo->lineEdit();
    // insertPlainText puts its text in place of the selection, so selecting everything first makes
    // it replace the old content.
    QTest::keySequence(control, QKeySequence::SelectAll);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(ToQString(text));
    else
        dynamic_cast<QPlainTextEdit&>(*control).insertPlainText(ToQString(text));
}

void Type(const QObject& window, std::string_view line) {
    // The line goes in at the cursor and nothing is cleared, so text left in the input would
    // become part of the command.
    auto& input = Control<TInputLine>(window, "CmdLineEdit");
    input.insertPlainText(ToQString(line));
    QTest::keyClick(&input, Qt::Key_Return);
}

void Select(const QObject& channel, const StringList& entries) {
    auto& list = Control<TRowList>(channel, "NamesList");
    // The first click has no modifier and so drops the old selection; the later ones hold Ctrl and
    // add to it.
    Qt::KeyboardModifiers modifiers;
    for (const auto& entry : entries) {
        // An entry has to match in full, marks included: once bob has voice he is found as bob+
        // and not as bob.
        Await([&] { return std::ranges::count(Entries(list), entry) == 1; }, entry);
        const auto shown = Entries(list);
        const auto index = list.model()->index(int(std::ranges::find(shown, entry) - shown.begin()), 0);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualRect(index).center());
        modifiers = Qt::ControlModifier;
    }
}

std::string TextOf(const QObject& window) {
    return Joined(Control<TTextScroller>(window, "TextScroller1").JoinedLines(), "\n");
}

void ExpectText(const QObject& window, std::string_view part) {
    ExpectEventually([&] { return TextOf(window); }, testing::HasSubstr(std::string(part)));
}

void ExpectCaption(const QWidget& window, std::string_view part) {
    ExpectEventually([&] { return ToBytes(window.windowTitle()); }, testing::HasSubstr(std::string(part)));
}

void ExpectNames(const QObject& channel, std::string_view entries) {
    const auto& list = Control<TRowList>(channel, "NamesList");
    ExpectEventually([&] { return Joined(Entries(list), " "); }, std::string(entries));
}

TProgramFixture::TProgramFixture() {
    QObject::connect(&form, &TMainForm::Closed, [this] { exited = true; });
    form.resize(900, 600);
    form.show();
    Await([&] { return form.isActiveWindow(); }, "the main form");
}

TServerWindow& TProgramFixture::OpenConnection(const TIrcServer& to, std::string_view nick,
                                               std::string_view altNick, std::string_view password) {
    driver.Expect([&](QDialog& dialog) {
        Fill(dialog, "ConnectionCombo", to.Address());
        Fill(dialog, "Password", password);
        Fill(dialog, "NameEdit", "Test User");
        Fill(dialog, "EmailEdit", "user@example.com");
        Fill(dialog, "NickEdit", nick);
        Fill(dialog, "NickEdit2", altNick);
        Click(dialog, "ConnectBtn");
    });
    Click(form, "Connect1");
    // The new window is taken to be the last in the registry.
    auto& status = *form.Registry().Windows<TServerWindow>().back();
    QObject::connect(&status.Session(), &TSession::OfferArrived, [this] { ++waitingOffers_; });
    return status;
}

void TProgramFixture::Connect(TServerWindow& status) {
    Click(status, "ConnectBtn");
    // An enabled ModeBtn serves as the sign that the login is complete. On failure the window's
    // text is printed, which shows how far it got.
    EXPECT_TRUE(ComesTrue([&] { return Control(status, "ModeBtn").isEnabled(); })) << TextOf(status);
}

void TProgramFixture::ExpectOffline(TServerWindow& status) {
    ExpectCaption(status, "Server/Status");
    Await([&] { return status.Session().Connection().State() == ConnectionState::Idle; }, "the shutdown");
}

TServerWindow& TProgramFixture::LogIn(std::string_view nick) {
    auto& status = OpenConnection(server, nick);
    Connect(status);
    return status;
}

TMessageWindow& TProgramFixture::Join(TServerWindow& status, std::string_view channel) {
    Type(status, Concat("/join ", channel));
    auto& window = Window(status, channel);
    // The window can open before its names arrive; after this wait a caller may count on a filled
    // list.
    Await([&] { return !Entries(Control<TRowList>(window, "NamesList")).empty(); }, "the names");
    return window;
}

// Two connections can have windows with the same tab, so the server is compared as well.
TMessageWindow* TProgramFixture::FindWindow(const TServerWindow& status, std::string_view tab) {
    for (auto* window : form.Registry().Windows<TMessageWindow>())
        if (&window->Server() == &status && window->TabText() == tab)
            return window;
    return nullptr;
}

// Throws when the wait fails, since there is no window to return a reference to. FindWindow does
// not wait and gives null instead.
TMessageWindow& TProgramFixture::Window(const TServerWindow& status, std::string_view tab) {
    if (!ComesTrue([&] { return FindWindow(status, tab) != nullptr; }))
        throw std::runtime_error(Concat("no window for ", tab, '\n', TextOf(status)));
    return *FindWindow(status, tab);
}

void TProgramFixture::ExpectClosed(const TServerWindow& status, std::string_view tab) {
    Await([&] { return !FindWindow(status, tab); }, Concat(tab, " to close"));
}

void TProgramFixture::SwitchOn(std::initializer_list<const char*> options) {
    driver.Expect([options](QDialog& dialog) {
        // setChecked leaves an option alone that is already on, where a click would turn it off.
        for (const auto* option : options)
            Control<QCheckBox>(dialog, option).setChecked(true);
        Click(dialog, "OkBtn");
    });
    Click(form, "Options1");
}

void TProgramFixture::AddLevel(std::string_view name, std::string_view users, std::string_view events) {
    Click(form, "Events1");
    const auto& editor = Control(form, "EventsForm");
    ExpectEntry("Add Level", name);
    Click(editor, "AddLevelBtn");
    Fill(editor, "UserList", users);
    Fill(editor, "EventList", events);
    Control<QCheckBox>(editor, "EventsEnabled").setChecked(true);
    Click(editor, "Button1");
}

void TProgramFixture::ExpectEntry(std::string_view caption, std::string_view answer) {
    // The dialog opens after this function has returned, so the lambda keeps copies of both
    // strings, not views.
    driver.Expect([caption = ToQString(caption), answer = std::string(answer)](QDialog& dialog) {
        EXPECT_EQ(ToBytes(dialog.windowTitle()), ToBytes(caption));
        Fill(dialog, "EntryEdit", answer);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
}

void TProgramFixture::ExpectDialog(const char* button) {
    driver.Expect([button](QDialog& dialog) { Click(dialog, button); });
}

// Waits for at least one offer, then forgets the count, so several that came together are covered
// by one call and the next call waits for a new one. The clock moves last: an advance made before
// the offer came would be spent without it.
void TProgramFixture::AttendToOffer() {
    Await([&] { return waitingOffers_ > 0; }, "an offer");
    waitingOffers_ = 0;
    clock.Advance(1s);
}

} // namespace talvo
