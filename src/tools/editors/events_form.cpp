/*
 * Edits the levels held by TEventLevels through a list and two memos. Selecting a level runs
 * SyncLevel, which writes the memos back to the level in currentLevel_ before it loads the new
 * one; adding, renaming or deleting a level rebuilds the list, which ends in SyncLevel too.
 * currentLevel_ therefore has to name the level whose lines the memos hold, or be empty when their
 * text belongs to none. Closing commits the last edits and saves the file.
 */
#include "tools/editors/events_form.h"

#include "script/event_levels.h"
#include "tools/editors/memo.h"
#include "view/controls.h"
#include "view/dialogs.h"
#include "view/qt_text.h"

#include <QCheckBox>
#include <QListWidget>

#include <algorithm>

namespace talvo {
namespace {

constexpr std::string_view LevelRefused = "Unable to create level";

QBoxLayout* UnderHeader(const char* name, const QString& header, QWidget* control) {
    auto* label = MakeLabel(name, header);
    label->setBuddy(control);
    auto* column = new QVBoxLayout;
    column->addWidget(label);
    column->addWidget(control);
    return column;
}

} // namespace

TEventsForm::TEventsForm(TEventLevels& levels, QWidget* parent)
    : TEditorForm("EventsForm", "Automated Events & Controls", parent), levels_(levels),
      levelList_(Named<QListWidget>("LevelList")), userList_(Named<TMemo>("UserList")),
      eventList_(Named<TMemo>("EventList")) {
    auto* top = new QHBoxLayout;
    top->addLayout(UnderHeader("LevelsLabel", "Levels", levelList_), 1);
    top->addLayout(UnderHeader("UsersLabel", "Level User List", userList_), 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 2);
    layout->addLayout(UnderHeader("EventsLabel", "Events", eventList_), 3);
    layout->addLayout(MakeButtons());
    ResizeToText(90, 28);

    connect(levelList_, &QListWidget::itemSelectionChanged, this, &TEventsForm::SyncLevel);
    connect(&levels_, &TEventLevels::UserAdded, this, &TEventsForm::ShowAddedUser);
    ListLevels({});
    CheckLater(levels_.LoadStatus());
}

QBoxLayout* TEventsForm::MakeButtons() {
    auto* enabled = Named<QCheckBox>("EventsEnabled", "Enabled");
    enabled->setChecked(levels_.EventsEnabled());
    connect(enabled, &QCheckBox::toggled, &levels_, &TEventLevels::SetEventsEnabled);
    // The two connections do not chase each other: setChecked emits nothing when the box already
    // has that state.
    connect(&levels_, &TEventLevels::EnabledChanged, enabled, &QCheckBox::setChecked);

    auto* row = new QHBoxLayout;
    row->addWidget(MakeButton("AddLevelBtn", "Add Level", [this] { AddLevelBtnClick(); }));
    row->addWidget(MakeButton("Button2", "Edit Level", [this] { EditLevelBtnClick(); }));
    row->addWidget(MakeButton("DelLevelBtn", "Delete Level", [this] { DelLevelBtnClick(); }));
    row->addStretch();
    row->addWidget(enabled);
    row->addStretch();
    row->addWidget(MakeButton("HelpBtn", "Help", [] { ShowHelp(HelpContext::Events); }));
    row->addWidget(MakeButton("Button1", "Close", [this] { close(); }));
    return row;
}

TStatus TEventsForm::SaveSettings() {
    CommitMemos();
    return levels_.SaveEvents();
}

void TEventsForm::done(int result) {
    // Clearing the selection commits the memos and empties currentLevel_, so a form shown again
    // starts at the first level. The save comes after the form is hidden, so an error box goes to
    // its parent.
    levelList_->setCurrentRow(-1);
    TEditorForm::done(result);
    Check(SaveSettings());
}

void TEventsForm::showEvent(QShowEvent* event) {
    TEditorForm::showEvent(event);
    if (!currentLevel_)
        levelList_->setCurrentRow(0);
}

void TEventsForm::CommitMemos() {
    if (currentLevel_)
        levels_.SetLists(*currentLevel_, userList_->Lines(), eventList_->Lines());
}

void TEventsForm::SyncLevel() {
    CommitMemos();
    // Not the current row, which the list also sets when it merely gets the focus.
    const int row = levelList_->row(levelList_->selectedItems().value(0));
    userList_->setEnabled(row >= 0);
    eventList_->setEnabled(row >= 0);
    currentLevel_.reset();
    if (row < 0)
        return;
    // Rows match the order of Levels(), in which ListLevels fills the list.
    const auto& level = levels_.Levels()[row];
    currentLevel_ = level.Name;
    userList_->SetLines(level.Users);
    eventList_->SetLines(level.Events);
}

void TEventsForm::ListLevels(std::string_view selected) {
    // Clearing and selecting would otherwise run SyncLevel while the list is half built. It runs
    // once at the end instead.
    const QSignalBlocker syncedBelow(levelList_);
    levelList_->clear();
    for (const auto& level : levels_.Levels()) {
        levelList_->addItem(ToQString(level.Name));
        if (level.Name == selected)
            levelList_->setCurrentRow(levelList_->count() - 1);
    }
    SyncLevel();
}

void TEventsForm::ShowAddedUser(std::string_view level, std::string_view entry) {
    // Missing from the memo, the entry would be dropped when the memo is next committed.
    if (currentLevel_ == level && std::ranges::count(userList_->Lines(), entry) == 0)
        userList_->AddLine(entry);
}

void TEventsForm::AddLevelBtnClick() {
    const auto name = AskText(this, "Add Level", "Enter new user level:", {}, TEventLevels::MaxNameLength);
    if (!name)
        return;
    // ListLevels first commits the memos, since currentLevel_ still names the level shown before.
    if (levels_.AddLevel(*name))
        ListLevels(*name);
    else
        ShowMessage(this, Severity::Error, LevelRefused);
}

void TEventsForm::EditLevelBtnClick() {
    if (!currentLevel_)
        return;
    const auto oldName = *currentLevel_;
    const auto name =
        AskText(this, "Change Level Name", "Enter new level name:", oldName, TEventLevels::MaxNameLength);
    if (!name || *name == oldName)
        return;
    // Edits are stored while the old name is still valid. After the rename currentLevel_ is reset,
    // or SyncLevel would write the memos back under the old name.
    CommitMemos();
    if (!levels_.RenameLevel(oldName, *name)) {
        ShowMessage(this, Severity::Error, LevelRefused);
        return;
    }
    currentLevel_.reset();
    ListLevels(*name);
}

void TEventsForm::DelLevelBtnClick() {
    if (!currentLevel_)
        return;
    // currentLevel_ is emptied first, so that the SyncLevel in ListLevels does not write the memos
    // back to the deleted level.
    levels_.DeleteLevel(*std::exchange(currentLevel_, std::nullopt));
    ListLevels({});
}

} // namespace talvo
