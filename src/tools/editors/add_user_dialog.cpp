/*
 * Asks for a user entry and a level, and adds the entry to the shared TEventLevels when OK is
 * pressed. The constructor copies the level names in the order of the combo box, and accept uses
 * the chosen row as an index into that copy.
 */
#include "tools/editors/add_user_dialog.h"

#include "script/event_levels.h"
#include "view/controls.h"
#include "view/qt_text.h"

#include <QComboBox>
#include <QLineEdit>

namespace talvo {

TAddUserDialog::TAddUserDialog(TEventLevels& levels, std::string_view entry, QWidget* parent)
    : QDialog(parent, Qt::WindowStaysOnTopHint), levels_(levels), initialEntry_(entry),
      addressEdit_(Named<QLineEdit>("AddressEdit", ToQString(entry))),
      levelList_(Named<QComboBox>("LevelList")) {
    setObjectName("AddUserDialog");
    setWindowTitle("Add to User List");
    addressEdit_->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 45);
    for (const auto& level : levels.Levels()) {
        levelNames_.push_back(level.Name);
        levelList_->addItem(ToQString(level.Name));
    }

    auto* ok = MakeButton("OKBtn", "OK", [this] { accept(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(MakeButton("CancelBtn", "Cancel", [this] { reject(); }));
    buttons->addWidget(MakeButton("HelpBtn", "&Help", {}));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(MakeLabel("EntryLabel", "Add the following entry to the user list"));
    layout->addWidget(addressEdit_);
    layout->addWidget(MakeLabel("LevelLabel", "User Level"));
    layout->addWidget(levelList_);
    layout->addSpacing(layout->spacing());
    layout->addLayout(buttons);
    ok->setDefault(true);
    addressEdit_->setFocus();
}

void TAddUserDialog::accept() {
    // The first entry goes along as raw bytes, because the edit holds just its text as converted
    // for display.
    const auto entry = EditedBytes(addressEdit_->text(), initialEntry_);
    // The dialog stays open for an empty entry, and also when there are no levels, since the row
    // is then -1.
    if (entry.empty() || levelList_->currentIndex() < 0)
        return;
    levels_.AddUser(levelNames_[levelList_->currentIndex()], entry);
    QDialog::accept();
}

} // namespace talvo
