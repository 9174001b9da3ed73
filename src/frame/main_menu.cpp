/*
 * Builds the menus and the toolbar once, then keeps them in step with the active window. Toolbar
 * buttons do no work of their own: each triggers the menu item that its table entry names, and
 * takes over whether that item is enabled. When the registry reports a change of the active MDI
 * child, `UpdateMenuItems` enables or disables the items that need a window and swaps in the menus
 * of the new child. The list in the Window menu is made afresh each time that menu opens.
 */
#include "frame/main_menu.h"

#include "frame/about_box.h"
#include "frame/main_form.h"
#include "frame/tool_forms.h"
#include "platform/folders.h"
#include "tools/bio_dialog.h"
#include "tools/help/help.h"
#include "view/icons.h"
#include "view/qt_text.h"
#include "windows/report_failure.h"
#include "windows/server/server_window.h"

#include <QMenuBar>
#include <QToolBar>

namespace talvo {
namespace {

// `MenuItem` has to match the name of an item under the menu bar, because `BuildToolBar` finds the
// item by that text. Renaming an item in one place only would leave its button without a target.
struct TToolButton {
    const char* Name;
    const char* Caption;
    const char* Hint;
    Icon Picture;
    const char* MenuItem; ///< the one that does the same
};

// The buttons stand on the toolbar in this order.
constexpr TToolButton ToolButtons[] = {
    {"LoginBtn", "Login", "Connect to a server", Icon::Login, "Connect1"},
    {"FavoritesBtn", "Favorites", "Open favorite channels list", Icon::Favorites, "FavoriteChannels1"},
    {"WwwBtn", "WWW", "Open WWW Links", Icon::Www, "WorldWideWebLinks1"},
    {"MediaBtn", "Media", "Show the media player", Icon::Media, "MediaControlPanel1"},
    {"AliasesBtn", "Aliases", "Edit command aliases", Icon::Aliases, "Aliases1"},
    {"EventsBtn", "Events", "Edit event automation ", Icon::Events, "Events1"},
    {"PopupsBtn", "Popups", "Edit menu popups", Icon::Popups, "Popups1"},
    {"FingerBtn", "Finger", "Use the DNS/Finger client", Icon::Finger, "FingerClient1"},
    {"DCCSendBtn", "DCC Send", "Send a file", Icon::DccSend, "DCCFileSender1"},
    {"PrefsBtn", "Prefs", "Set options", Icon::Prefs, "Options1"},
};

// `BuildOptionsMenu` reads this entry and `ShowToolbarClick` writes it.
constexpr std::string_view ToolbarSection = "General";
constexpr std::string_view ToolbarKey = "toolbar";

// Hands back the item it was given, so a call can be wrapped around `AddMenuItem`.
QAction* WithHint(QAction* item, const QString& hint) {
    item->setStatusTip(hint);
    return item;
}

// The handler holds a reference, not a copy, so the tool has to exist for as long as the item can
// be clicked.
ClickHandler Showing(QWidget& tool) {
    return [&tool] { ShowInFront(tool); };
}

} // namespace

TMainMenu::TMainMenu(TMainForm& form, QToolBar& toolBar) : form_(form), toolBar_(toolBar) {
    BuildIrcMenu();
    BuildToolsMenu();
    BuildOptionsMenu();
    BuildWindowMenu();
    BuildHelpMenu();
    // Comes after the menus, since it looks up their items by name.
    BuildToolBar();
    // Comes after the toolbar, so that the buttons are already connected when items are first
    // disabled. Otherwise the Prefs button would start enabled with no window open.
    UpdateMenuItems();
    connect(&form_.Registry(), &TWindowRegistry::ActiveMdiChildChanged, this, &TMainMenu::UpdateMenuItems);
}

QMenu* TMainMenu::AddMenu(const char* name, const QString& caption, const QString& hint) {
    auto* menu = form_.menuBar()->addMenu(caption);
    menu->setObjectName(name);
    // The hint goes to the menu's action, which is what the menu bar highlights.
    menu->menuAction()->setStatusTip(hint);
    return menu;
}

void TMainMenu::BuildIrcMenu() {
    auto* menu = AddMenu("IrcMenu", "&IRC");
    AddMenuItem(menu, "Connect1", "&New IRC Server Connection...", [this] { form_.Connect1Click(); });
    AddMenuItem(menu, "EditServerList1", "Server List...", [this] { form_.EditServerList1Click(); });
    menu->addSeparator();
    WithHint(AddMenuItem(menu, "Exit1", "E&xit", [this] { form_.RequestClose(); }), "Exit the application");
}

void TMainMenu::BuildToolsMenu() {
    auto& tools = form_.Tools();
    auto* menu = toolsMenu_ = AddMenu("ToolsMenu", "&Tools");
    AddMenuItem(menu, "FavoriteChannels1", "Favorite Channels...", Showing(tools.ChannelsFolderWindow));
    AddMenuItem(menu, "WorldWideWebLinks1", "World Wide Web Links...", Showing(tools.UrlCatcher));
    AddMenuItem(menu, "FingerClient1", "&Finger Client...", Showing(tools.FingerClient));
    AddMenuItem(menu, "IdentServer1", "Ident Server...", Showing(tools.IdentServerForm));
    AddMenuItem(menu, "MediaControlPanel1", "Media Control Panel...", Showing(tools.IrcMediaPlayer));
    AddMenuItem(menu, "BioViewer1", "Bio Viewer...", [this] { ShowBioCard(&form_, {}); });
    menu->addSeparator();
    AddMenuItem(menu, "Aliases1", "Aliases...", Showing(tools.AliasWindow));
    AddMenuItem(menu, "Events1", "&Events && Controls...", Showing(tools.EventsForm));
    // Unlike the tools above, this one runs as a modal dialog.
    AddMenuItem(menu, "Popups1", "Popups...", [&tools] { tools.PopupForm.exec(); });
    menu->addSeparator();
    // This item stays enabled without a window; a click then does nothing, because `OnServer`
    // finds no active child.
    AddMenuItem(menu, "DCCFileSender1", "DCC File Sender...",
                OnServer([](TServerWindow& server) { server.ShowDCCSender(); }));
}

void TMainMenu::BuildOptionsMenu() {
    auto* menu = AddMenu("OptionsMenu", "&Options");
    needWindow_ += AddMenuItem(menu, "Options1", "&Preferences...", OnServer(&TServerWindow::ShowOptions));
    AddMenuItem(menu, "PersonalBio1", "Personal Bio...", [this] { EditBioCard(&form_); });
    AddMenuItem(menu, "AutoexecCommands1", "Autoexec Commands...", OnServer(&TServerWindow::EditAutoExec));
    menu->addSeparator();

    // The stored choice sets both the check mark and the toolbar, so the two agree from the start.
    const bool shown = TIniFile(UtilityIniFile()).ReadBool(ToolbarSection, ToolbarKey);
    AddCheckItem(menu, "ShowToolbar", "Show Toolbar", [this](bool on) {
        ShowToolbarClick(on);
    })->setChecked(shown);
    toolBar_.setVisible(shown);
}

void TMainMenu::BuildWindowMenu() {
    windowMenu_ = AddMenu("WindowMenu", "&Window", "Window related commands such as Tile and Cascade");
    // What is added through here also joins `needWindow_`, and so is disabled while there is no
    // MDI child.
    const auto add = [this](const char* name, const char* caption, const char* hint, ClickHandler onClick) {
        needWindow_ += WithHint(AddMenuItem(windowMenu_, name, caption, std::move(onClick)), hint);
    };
    auto& area = form_.ClientArea();
    add("WindowCascadeItem", "&Cascade", "Arrange windows to overlap", [&area] { area.cascadeSubWindows(); });
    add("WindowTileItem", "&Tile", "Arrange windows without overlap", [&area] { area.tileSubWindows(); });
    add("WindowArrangeItem", "&Arrange Icons", "Arrange window icons at bottom of main window",
        [&area] { area.ArrangeIcons(); });
    add("WindowMinimizeItem", "&Minimize All", "Minimize all windows", [&area] { area.MinimizeAll(); });
    // Asks the window, which may refuse to close.
    add("WindowCloseItem", "&Close", "Close the current window", [&area] {
        if (auto* window = area.ActiveMdiChild())
            window->RequestClose();
    });
    // `ListWindows` appends its items below this line.
    windowMenu_->addSeparator();
    // A long list of windows would otherwise grow sideways, column by column, past the screen's edge.
    windowMenu_->setStyleSheet("QMenu { menu-scrollable: 1 }");
    // The signal comes before the menu is drawn, so the list is up to date when it appears.
    connect(windowMenu_, &QMenu::aboutToShow, this, &TMainMenu::ListWindows);
}

void TMainMenu::BuildHelpMenu() {
    auto* menu = AddMenu("HelpMenu", "&Help", "Help topics");
    // No shortcut: in an input line the key runs the user's alias.
    AddMenuItem(menu, "Contents1", "Contents\tF1", [] { ShowHelp(HelpContext::Contents); });
    AddMenuItem(menu, "CommandReference1", "Command Reference", [] { ShowHelp(HelpContext::Commands); });
    menu->addSeparator();
    AddMenuItem(menu, "KnownProblems1", "&Known Problems...", [] { ShowTextFile("bugs.txt"); });
    AddMenuItem(menu, "Updates1", "Updates...", [] { ShowTextFile("updates.txt"); });
    menu->addSeparator();
    AddMenuItem(menu, "About1", "&About", [this] { TAboutBox(&form_).exec(); });
}

void TMainMenu::BuildToolBar() {
    toolBar_.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const auto& button : ToolButtons) {
        // The search goes down through the menus, which are children of the menu bar.
        const auto* item = form_.menuBar()->findChild<QAction*>(button.MenuItem);
        auto* action = toolBar_.addAction(LoadIcon(button.Picture), button.Caption);
        action->setToolTip(button.Hint);
        action->setStatusTip(button.Hint);
        // Clicks go from button to item and the enabled state comes back from item to button, so
        // the two connections cannot set each other off in a circle.
        connect(action, &QAction::triggered, item, &QAction::trigger);
        connect(item, &QAction::enabledChanged, action, &QAction::setEnabled);
        // The toolbar makes the button widget itself when the action is added, so it has to be
        // asked for it.
        toolBar_.widgetForAction(action)->setObjectName(button.Name);
    }
}

// The child is looked up at each click, not when the menu is built, so one handler serves
// whichever window is active then. A window kept on top is not an MDI child and is not the one
// acted on.
ClickHandler TMainMenu::OnServer(std::function<void(TServerWindow&)> action) const {
    return [&area = form_.ClientArea(), action = std::move(action)] {
        if (auto* window = area.ActiveMdiChild())
            action(window->Server());
    };
}

// The toolbar changes before the file is saved, so a failure to save still leaves the user's
// choice in force for this run.
void TMainMenu::ShowToolbarClick(bool shown) {
    toolBar_.setVisible(shown);
    TIniFile file(UtilityIniFile());
    file.WriteBool(ToolbarSection, ToolbarKey, shown);
    ReportFailure(&form_, file.Save());
}

void TMainMenu::ListWindows() {
    constexpr int NumberedWindows = 9;
    // Deleting an action also takes it out of the menu, so the items from the last opening are
    // gone before new ones are added.
    qDeleteAll(std::exchange(windowList_, {}));
    // Windows kept on top are not listed.
    for (auto* window : form_.Registry().MdiChildren()) {
        const auto number = windowList_.size() + 1;
        // The third window gets "&3 " before its name and answers to the key 3. The tenth gets "10
        // " and no key, since a single key cannot stand for two digits.
        const auto caption =
            QString(number <= NumberedWindows ? "&%1 " : "%1 ").arg(number) + ToCaption(window->TabText());
        auto* item = AddCheckItem(windowMenu_, "WindowListItem", caption, [this, window](bool) {
            // It may have closed while the menu was open.
            if (std::ranges::count(form_.Registry().MdiChildren(), window) > 0)
                form_.Registry().BringToFront(window);
        });
        // The mark follows the client area, even while a window kept on top is in front of it.
        item->setChecked(window == form_.ClientArea().ActiveMdiChild());
        windowList_ += item;
    }
}

void TMainMenu::UpdateMenuItems() {
    for (auto* item : needWindow_)
        item->setEnabled(!form_.Registry().MdiChildren().empty());

    // Guarded pointers, because a menu may be deleted along with its window while it is still
    // remembered here.
    QList<QPointer<QMenu>> wanted;
    if (const auto* window = form_.ClientArea().ActiveMdiChild()) {
        for (auto* menu : window->MergedMenus())
            wanted += menu;
    }
    // Spares the menu bar from being rebuilt when the same menus stay. A menu deleted since last
    // time reads as null in the old list, so the lists differ and the update goes on.
    if (wanted == mergedMenus_)
        return;
    // A deleted menu has already taken its action out of the menu bar, so there is nothing left to
    // remove.
    for (const auto& menu : std::exchange(mergedMenus_, wanted)) {
        if (menu)
            form_.menuBar()->removeAction(menu->menuAction());
    }
    // Each menu goes directly before Tools, which keeps their order: menus A and B give IRC, A, B,
    // Tools.
    for (const auto& menu : wanted)
        form_.menuBar()->insertMenu(toolsMenu_->menuAction(), menu);
}

} // namespace talvo
