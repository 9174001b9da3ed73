/*
 * Gives the user a tool window with two stacked panels, one listing collected addresses and one
 * holding the browser options, above a shared row of buttons. Chat text comes in through CatchUrls
 * and goes to the list model, which the view shows directly. Goto turns the selected item into a
 * stored address and hands it to the browser link. The option widgets hold the current settings
 * themselves, so changes reach the ini file only through SaveSettings.
 */
#include "tools/urls/url_catcher.h"

#include "platform/folders.h"
#include "platform/programs.h"
#include "tools/help/help.h"
#include "view/controls.h"
#include "view/dialogs.h"
#include "view/qt_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>

namespace talvo {
namespace {

constexpr std::string_view OptionsSection = "URLOptions";
constexpr std::string_view ListSection = "URLList";
constexpr std::string_view ListPrefix = "url";

// The values serve as indexes into panels_, so the constructor must insert the panels in this
// order.
enum Panel { ListPanel, OptionPanel };

QLineEdit* UnusedSetting(const char* name, const QString& text) {
    auto* edit = Named<QLineEdit>(name, text);
    edit->setEnabled(false);
    edit->setToolTip("Not needed here: the browser is started with each address.");
    return edit;
}

} // namespace

// ini_ is declared before urls_ in the class, so it is ready when urls_ takes its first items from
// it. The panels and buttons must be built before the settings are loaded and UpdateButtons runs,
// as both use pointers that the Build methods fill in.
TUrlCatcher::TUrlCatcher(QWidget* parent)
    : CaptionBarToolWindow("UrlCatcher", "Word Wide Web Links", parent), ini_(UtilityIniFile()),
      urls_(ini_.ReadIniList(ListSection, ListPrefix)) {
    panels_ = new QStackedWidget;
    panels_->insertWidget(ListPanel, BuildList());
    panels_->insertWidget(OptionPanel, BuildOptionPanel());

    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(panels_);
    layout->addLayout(BuildButtons());

    enableCatcher_->setChecked(ini_.ReadWordBool(OptionsSection, "urlenabled"));
    browserName_->setText(ToQString(ini_.ReadString(OptionsSection, "browser", DesktopOpener)));
    UpdateButtons();
}

void TUrlCatcher::CatchUrls(std::string_view text) {
    if (enableCatcher_->isChecked())
        urls_.CatchUrls(text);
}

std::optional<std::string> TUrlCatcher::SelectedUrl() const {
    const auto row = SelectedRow();
    return row ? std::optional(urls_.Items()[*row]) : std::nullopt;
}

// StoredItems leaves out caught addresses, so one survives a restart only if Goto or an edit has
// removed its mark.
TStatus TUrlCatcher::SaveSettings() {
    ini_.WriteWordBool(OptionsSection, "urlenabled", enableCatcher_->isChecked());
    ini_.WriteString(OptionsSection, "browser", ToBytes(browserName_->text()));
    ini_.WriteIniList(ListSection, ListPrefix, urls_.StoredItems());
    return ini_.Save();
}

QWidget* TUrlCatcher::BuildList() {
    urlListBox_ = Named<QListView>("UrlListBox");
    urlListBox_->setUniformItemSizes(true);
    urlListBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    urlListBox_->setModel(&urls_);
    connect(urlListBox_, &QListView::doubleClicked, this, &TUrlCatcher::GotoBtnClick);
    // The selection model exists only once setModel has run, and another setModel would replace it
    // and lose this connection.
    connect(urlListBox_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TUrlCatcher::UpdateButtons);

    auto* menu = new QMenu(this);
    AddMenuItem(menu, "Goto1", "Goto", [this] { GotoBtnClick(); });
    AttachPopupMenu(urlListBox_, menu);
    return urlListBox_;
}

QWidget* TUrlCatcher::BuildOptionPanel() {
    browserName_ = Named<QLineEdit>("BrowserName");
    enableCatcher_ = Named<QCheckBox>("EnableCatcher", "Catch URL's from chat");

    auto* browserRow = new QHBoxLayout;
    browserRow->addWidget(browserName_);
    browserRow->addWidget(MakeButton("LookupBrowser", "Browse...", [this] { LookupBrowserClick(); }));

    auto* panel = Named<QWidget>("OptionPanel");
    auto* form = new QFormLayout(panel);
    form->setContentsMargins({});
    form->addRow("Browser", browserRow);
    form->addRow("Service and topic", UnusedSetting("ServiceTopicEdit", "NETSCAPE | WWW_OpenURL"));
    form->addRow("Request", UnusedSetting("DDEFormatEdit", "$url,,0xFFFFFFFF,0x4,,,"));
    form->addRow(enableCatcher_);
    return panel;
}

QLayout* TUrlCatcher::BuildButtons() {
    gotoBtn_ = MakeButton("GotoBtn", "Goto", [this] { GotoBtnClick(); });
    addBtn_ = MakeButton("AddBtn", "Add", [this] { AddBtnClick(); });
    editBtn_ = MakeButton("EditBtn", "Edit", [this] { EditBtnClick(); });
    removeBtn_ = MakeButton("RemoveBtn", "Remove", [this] { RemoveBtnClick(); });
    optionsBtn_ = MakeButton("OptionsBtn", "Options", [this] { OptionsBtnClick(); });
    auto* helpBtn = MakeButton("HelpBtn", "Help", [] { ShowHelp(HelpContext::UrlCatcher); });

    auto* row = new QHBoxLayout;
    for (auto* button : {gotoBtn_, addBtn_, editBtn_, removeBtn_, optionsBtn_, helpBtn})
        row->addWidget(button);
    return row;
}

std::optional<int> TUrlCatcher::SelectedRow() const {
    const auto selected = urlListBox_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? std::nullopt : std::optional(selected.front().row());
}

bool TUrlCatcher::OptionsShown() const {
    return panels_->currentIndex() == OptionPanel;
}

void TUrlCatcher::UpdateButtons() {
    // SelectedRow yields an optional, so the test is whether a row is selected at all; row 0
    // enables the buttons too.
    for (auto* button : {gotoBtn_, editBtn_, removeBtn_})
        button->setEnabled(!OptionsShown() && SelectedRow());
    addBtn_->setEnabled(!OptionsShown());
    optionsBtn_->setText(OptionsShown() ? "Done" : "Options");
}

// No result means either a cancelled dialog or an empty entry, and only the empty entry beeps.
// Callers can leave the list alone without telling the two apart.
std::optional<std::string> TUrlCatcher::AskUrl(std::string_view prompt, std::string_view initial) {
    auto text = AskText(this, {}, prompt, initial);
    if (text && text->empty()) {
        QApplication::beep();
        return std::nullopt;
    }
    return text;
}

void TUrlCatcher::GotoBtnClick() {
    const auto browser = ToBytes(browserName_->text().trimmed());
    // Blanks alone count as no browser. This is checked before the selection, so a missing browser
    // is reported even when no row is selected.
    if (browser.empty()) {
        ShowMessage(this, Severity::Error, "Browser information has not been set up.", "Error");
        return;
    }
    // UpdateButtons does not disable the menu item, so this can run without a selection.
    const auto row = SelectedRow();
    if (!row)
        return;

    // Keep drops the "*" from the item, so an address that was opened is also saved later.
    const auto url = urls_.Keep(*row);
    if (link_.LinkOpen())
        link_.Request(url);
    else
        link_.Open(browser, url);
}

void TUrlCatcher::AddBtnClick() {
    if (const auto url = AskUrl("Add the URL", {}))
        urls_.Add(*url);
}

void TUrlCatcher::EditBtnClick() {
    const auto row = SelectedRow();
    if (!row)
        return;
    // Addresses caught while the dialog is open go to the end, so the row stays right.
    if (const auto url = AskUrl("Edit the URL", *SelectedUrl()))
        urls_.Replace(*row, *url);
}

void TUrlCatcher::RemoveBtnClick() {
    if (const auto row = SelectedRow()) {
        // Clearing first keeps the view from moving the selection to a neighbouring row during the
        // removal. It also disables the row buttons through UpdateButtons, so a second click does
        // not remove another address.
        urlListBox_->selectionModel()->clear();
        urls_.Remove(*row);
    }
}

void TUrlCatcher::OptionsBtnClick() {
    panels_->setCurrentIndex(OptionsShown() ? ListPanel : OptionPanel);
    // GotoBtnClick passes no browser name over an open link, so a name changed in the options
    // would go unnoticed if the link stayed open.
    link_.Close();
    UpdateButtons();
}

void TUrlCatcher::LookupBrowserClick() {
    const auto path =
        QFileDialog::getOpenFileName(this, "Locate web browser", browserName_->text(), "All files (*)");
    if (!path.isEmpty())
        browserName_->setText(path);
}

} // namespace talvo
