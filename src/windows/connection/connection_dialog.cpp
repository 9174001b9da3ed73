/*
 * Lets the user fill in or load a connection identity, choose a server and leave with Connect. The
 * constructor builds the widgets, reads the server list, then loads the default profile through
 * the same path as the Load button. Identity flows from the bound profile into the widgets by way
 * of ShowIdentity, and back through Identity(), which saving, the e-mail check and callers all
 * use. Two pieces of state must stay in step with the screen: profile_, the file that saving
 * writes to, and loaded_, the values that the fields were last filled from.
 */
#include "windows/connection/connection_dialog.h"

#include "platform/folders.h"
#include "view/controls.h"
#include "view/dialogs.h"
#include "view/path_label.h"
#include "view/qt_text.h"
#include "view/typing_limit.h"
#include "windows/connection/server_list_form.h"
#include "windows/report_failure.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace talvo {
namespace {

constexpr int TypedNickLength = 9;
constexpr auto ProfilesFilter = "Profiles (*.ini)";

// An empty label gives the field the full width of the form, which suits check boxes since they
// carry their own caption. The label's first character is read unconditionally, so it may be empty
// but not null.
QGroupBox* MakeGroup(const QString& title, std::initializer_list<std::pair<const char*, QWidget*>> rows) {
    auto* group = new QGroupBox(title);
    auto* form = new QFormLayout(group);
    for (const auto& [label, field] : rows) {
        if (*label == '\0')
            form->addRow(field);
        else
            form->addRow(label, field);
    }
    return group;
}

// Shared by saving and loading; the caller sets the mode of the dialog beforehand. Cancelling
// gives nullopt, so callers leave the current profile alone.
std::optional<std::string> AskProfileName(QFileDialog& dialog, const std::string& current) {
    // A name typed without an extension gets this one when saving: "work" becomes "work.ini".
    dialog.setDefaultSuffix("ini");
    // Needed for loading, where "All files" comes first in the filter list and would otherwise be
    // preselected.
    dialog.selectNameFilter(ProfilesFilter);
    dialog.selectFile(PathToQString(current));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    return PathToBytes(dialog.selectedFiles().value(0));
}

} // namespace

TConnectionDialog::TConnectionDialog(QWidget* parent)
    : QDialog(parent, Qt::WindowStaysOnTopHint), profile_(DefaultProfileFile()),
      connectionCombo_(Named<QComboBox>("ConnectionCombo")), password_(Named<QLineEdit>("Password")),
      nameEdit_(Named<QLineEdit>("NameEdit")), emailEdit_(Named<QLineEdit>("EmailEdit")),
      nickEdit_(Named<QLineEdit>("NickEdit")), altNickEdit_(Named<QLineEdit>("NickEdit2")),
      modeInvisible_(Named<QCheckBox>("ModeInvisible", "Invisible on Server (+i)")),
      modeServerMsg_(Named<QCheckBox>("ModeServerMsg", "Receive Server Messages (+s)")),
      modeWallops_(Named<QCheckBox>("ModeWallops", "Wallops (+w)")),
      profileNameStatic_(Named<TPathLabel>("ProfileNameStatic")) {
    setObjectName("ConnectionDialog");
    setWindowTitle("Server Connection");

    auto* profileRow = new QHBoxLayout;
    profileRow->addWidget(new QLabel("Profile:"));
    profileRow->addWidget(profileNameStatic_, 1);

    auto* layout = new QGridLayout(this);
    layout->setSpacing(fontMetrics().height() * 2 / 3);
    layout->setColumnStretch(0, 1);
    layout->addLayout(BuildFields(), 0, 0);
    layout->addLayout(BuildButtons(), 0, 1);
    layout->addLayout(profileRow, 1, 0, 1, 2);

    // Failures go to the parent here, as this dialog is not on screen while its constructor runs.
    // The list must be read before ShowServers, which fills the combo box from servers_.
    ReportFailure(parent, serverFile_.LoadServerList(servers_));
    ShowServers();
    LoadProfile(DefaultProfileFile());
    connectionCombo_->setFocus();
}

QLayout* TConnectionDialog::BuildFields() {
    connectionCombo_->setEditable(true);
    // Pressing Enter on a typed server must not add it to the list, which mirrors servers_ and
    // changes only through the editor.
    connectionCombo_->setInsertPolicy(QComboBox::NoInsert);
    // Completion would turn a typed "host:66" into the listed "host:6667".
    connectionCombo_->setCompleter(nullptr);
    // Keeps the width at about 22 characters, so that a long server entry does not stretch the
    // dialog.
    connectionCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connectionCombo_->setMinimumContentsLength(22);
    connectionCombo_->setToolTip("Select a server connection");
    password_->setEchoMode(QLineEdit::Password);
    // The style property takes the character as a number, hence the int: '*' is inserted as 42.
    password_->setStyleSheet(QString("QLineEdit { lineedit-password-character: %1 }").arg(int{'*'}));
    password_->setToolTip("Use password only if you have been given a password for the selected IRC server");
    LimitTyping(nickEdit_, TypedNickLength);
    LimitTyping(altNickEdit_, TypedNickLength);

    auto* server = new QGridLayout;
    server->setColumnStretch(0, 1);
    server->addWidget(new QLabel("Servers"), 0, 0);
    server->addWidget(new QLabel("Password"), 0, 1);
    server->addWidget(connectionCombo_, 1, 0);
    server->addWidget(password_, 1, 1);

    auto* fields = new QGridLayout;
    fields->addLayout(server, 0, 0, 1, 2);
    fields->addWidget(MakeGroup("Personal Information", {{"Name", nameEdit_}, {"e:mail", emailEdit_}}), 1, 0,
                      1, 2);
    fields->addWidget(MakeGroup("Logon Nick Names", {{"Nickname", nickEdit_}, {"Alternate", altNickEdit_}}),
                      2, 0);
    fields->addWidget(
        MakeGroup("Initial User Modes", {{"", modeInvisible_}, {"", modeServerMsg_}, {"", modeWallops_}}), 2,
        1);
    return fields;
}

QLayout* TConnectionDialog::BuildButtons() {
    auto* connectBtn = MakeButton("ConnectBtn", "&Connect", [this] { ConnectBtnClick(); });
    connectBtn->setToolTip("Connect to the selected server using this profile");
    connectBtn->setDefault(true);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(connectBtn);
    buttons->addWidget(MakeButton("CancelBtn", "Cancel", [this] { reject(); }));
    buttons->addStretch();
    buttons->addWidget(MakeButton("EditServersBtn", "&Edit Server List", [this] { EditServersBtnClick(); }));
    buttons->addWidget(MakeButton("SaveProfileBtn", "&Save Profile", [this] { SaveProfileBtnClick(); }));
    buttons->addWidget(MakeButton("LoadBtn", "&Load Profile", [this] { LoadBtnClick(); }));
    buttons->addWidget(MakeButton("BitBtn1", "&Delete Profile", {}));
    return buttons;
}

// Builds a new identity from the widgets at each call. Each text goes to EditedBytes along with
// the value its field was filled from, so a new text field needs its counterpart from loaded_ here
// and a line in ShowIdentity.
TIdentity TConnectionDialog::Identity() const {
    return {
        .ServerPref = EditedBytes(connectionCombo_->currentText(), loaded_.ServerPref),
        .Name = EditedBytes(nameEdit_->text(), loaded_.Name),
        .EMail = EditedBytes(emailEdit_->text(), loaded_.EMail),
        .Nick1 = EditedBytes(nickEdit_->text(), loaded_.Nick1),
        .Nick2 = EditedBytes(altNickEdit_->text(), loaded_.Nick2),
        .Password = EditedBytes(password_->text(), loaded_.Password),
        .Modes = {.Invisible = modeInvisible_->isChecked(),
                  .ServerNotices = modeServerMsg_->isChecked(),
                  .Wallops = modeWallops_->isChecked()},
    };
}

// Replaces loaded_ together with the widgets. Updating just one of them would make Identity()
// compare the fields with values they never showed.
void TConnectionDialog::ShowIdentity(const TIdentity& identity) {
    loaded_ = identity;
    connectionCombo_->setEditText(ToQString(identity.ServerPref));
    nameEdit_->setText(ToQString(identity.Name));
    emailEdit_->setText(ToQString(identity.EMail));
    nickEdit_->setText(ToQString(identity.Nick1));
    altNickEdit_->setText(ToQString(identity.Nick2));
    password_->setText(ToQString(identity.Password));
    modeInvisible_->setChecked(identity.Modes.Invisible);
    modeServerMsg_->setChecked(identity.Modes.ServerNotices);
    modeWallops_->setChecked(identity.Modes.Wallops);
}

// Rebuilds the drop-down list from servers_ while keeping the text in the edit field, whether it
// is listed or not.
void TConnectionDialog::ShowServers() {
    // Taken before clear(), which empties the edit field too. Adding the first item then puts that
    // item's text there.
    const auto chosen = connectionCombo_->currentText();
    connectionCombo_->clear();
    for (const auto& entry : servers_)
        connectionCombo_->addItem(ToQString(entry));
    // findText gives -1 for a server that is not listed, and selecting -1 empties the edit field.
    // The text is therefore set again afterwards.
    connectionCombo_->setCurrentIndex(connectionCombo_->findText(chosen));
    connectionCombo_->setEditText(chosen);
}

// Switches the file and the path on display together, without touching the fields. LoadProfile
// then reads from the new file, SaveProfile writes to it.
void TConnectionDialog::BindProfile(const std::string& path) {
    profile_ = TIniFile(path);
    profileNameStatic_->SetPath(path);
}

void TConnectionDialog::LoadProfile(const std::string& path) {
    BindProfile(path);
    // The qualification is needed: inside the class, the plain name finds the member function and
    // not the free one. The status is asked for after the read, and the fields are filled even if
    // it reports a failure.
    ShowIdentity(talvo::LoadProfile(profile_));
    ReportFailure(this, profile_.LoadStatus());
}

void TConnectionDialog::SaveProfile() {
    ReportFailure(this, talvo::SaveProfile(profile_, Identity()));
}

// Judges the address as Identity() would hand it out. On refusal it puts the focus in the e-mail
// field, and the caller must keep the dialog open.
bool TConnectionDialog::CheckEMail() {
    if (Identity().HasValidEMail())
        return true;
    ShowMessage(this, Severity::Information, "Invalid email address", "Error");
    emailEdit_->setFocus();
    return false;
}

void TConnectionDialog::closeEvent(QCloseEvent* event) {
    // Only Cancel leaves without the check, not the close box.
    if (CheckEMail())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void TConnectionDialog::ConnectBtnClick() {
    // Saving comes before the check, so the entries reach the profile even when the address is
    // refused and the dialog stays open.
    SaveProfile();
    if (CheckEMail())
        accept();
}

// The editor writes the server file however it ends. Its result decides whether this dialog takes
// over the new list and the selected entry.
void TConnectionDialog::EditServersBtnClick() {
    TServerListForm editor(servers_, this);
    if (!editor.EditAndSave(serverFile_))
        return;
    servers_ = editor.Entries();
    // Must precede ShowServers, which picks up the edit text and selects the matching row. Without
    // a selection in the editor, the text already there stays.
    if (const auto selected = editor.SelectedEntry())
        connectionCombo_->setEditText(ToQString(*selected));
    ShowServers();
}

void TConnectionDialog::SaveProfileBtnClick() {
    QFileDialog dialog(this, "Save profile as", {}, ProfilesFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (const auto path = AskProfileName(dialog, ProfileName())) {
        // Binding first directs the save to the chosen file, which then remains the current
        // profile for later saves, including the one made by Connect.
        BindProfile(*path);
        SaveProfile();
    }
}

void TConnectionDialog::LoadBtnClick() {
    QFileDialog dialog(this, "Load profile", {}, QString("All files (*.*);;") + ProfilesFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (const auto path = AskProfileName(dialog, ProfileName()))
        LoadProfile(*path);
}

} // namespace talvo
