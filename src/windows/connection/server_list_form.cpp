/*
 * Edits the server list in memory and writes it out when the form ends. The list box holds the
 * working copy: the buttons change it directly, and Entries() reads it back for saving and for the
 * caller. Adding and editing both go through AskEntry, which turns the fields of an entry into one
 * line of text.
 */
#include "windows/connection/server_list_form.h"

#include "tools/help/help.h"
#include "view/controls.h"
#include "view/string_list_box.h"
#include "windows/connection/server_entry_dialog.h"
#include "windows/report_failure.h"

#include <QApplication>

namespace talvo {

TServerListForm::TServerListForm(const StringList& entries, QWidget* parent)
    : QDialog(parent), serverList_(Named<TStringListBox>("ServerList")) {
    setObjectName("ServerListForm");
    setWindowTitle("Servers");
    serverList_->SetItems(entries);
    serverList_->setMinimumWidth(fontMetrics().averageCharWidth() * 44);

    auto* layout = new QHBoxLayout(this);
    auto* buttons = new QVBoxLayout;
    layout->addWidget(serverList_, 1);
    layout->addLayout(buttons);

    const int gap = fontMetrics().height();
    buttons->addWidget(MakeButton("AddBtn", "&Add", [this] { AddEntry(); }));
    buttons->addWidget(MakeButton("EditBtn", "&Edit", [this] { EditEntry(); }));
    buttons->addWidget(MakeButton("DelBtn", "&Delete", [this] { serverList_->RemoveSelected(); }));
    buttons->addSpacing(gap);
    buttons->addWidget(MakeButton("MoveUpBtn", "Move Up", [this] { MoveEntry(-1); }));
    buttons->addWidget(MakeButton("MoveDnBtn", "Move Down", [this] { MoveEntry(+1); }));
    buttons->addSpacing(gap);
    buttons->addStretch();
    buttons->addWidget(MakeButton("HelpBtn", "Help", [] { ShowHelp(HelpContext::Servers); }));
    auto* closeBtn = MakeButton("CloseBtn", "Close", [this] { accept(); });
    buttons->addWidget(closeBtn);
    closeBtn->setDefault(true);
    // With the focus, the list's first entry would look selected without being so.
    closeBtn->setFocus();
}

bool TServerListForm::EditAndSave(const TServerList& file) {
    const bool accepted = exec() == Accepted;
    // Runs after exec() so that the list includes the last change. The form is hidden by then, so
    // a failure is reported over its parent.
    ReportFailure(parentWidget(), file.SaveServerList(Entries()));
    return accepted;
}

StringList TServerListForm::Entries() const {
    return serverList_->Items();
}

// Empty when no row is selected; EditEntry then does nothing.
std::optional<std::string> TServerListForm::SelectedEntry() const {
    return serverList_->SelectedItem();
}

void TServerListForm::AddEntry() {
    // A new entry starts with port 6667 and the other fields empty.
    if (const auto entry = AskEntry({.Port = "6667"}))
        serverList_->Add(*entry);
}

void TServerListForm::EditEntry() {
    const auto selected = SelectedEntry();
    if (!selected)
        return;
    // The row's text is split into fields for the dialog and joined again by AskEntry. The dialog
    // is modal to this form, so the selection still names the same row when it is replaced.
    if (const auto entry = AskEntry(TServerEntry::Parse(*selected)))
        serverList_->ReplaceSelected(*entry);
}

// Negative moves up, positive down. A beep tells the user that the list refused the move.
void TServerListForm::MoveEntry(int rows) {
    if (!serverList_->MoveSelected(rows))
        QApplication::beep();
}

std::optional<std::string> TServerListForm::AskEntry(const TServerEntry& initial) {
    TServerEntryDialog dialog(initial, this);
    if (dialog.exec() != Accepted)
        return std::nullopt;
    return dialog.Entry().Text();
}

} // namespace talvo
