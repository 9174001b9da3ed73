/*
 * Shows a prompt above a one-line editor and keeps the original bytes beside the shown text, so
 * that Entry can pass both to EditedBytes.
 */
#include "view/add_entry_dialog.h"

#include "view/controls.h"
#include "view/qt_text.h"

#include <QLineEdit>

#include <algorithm>

namespace talvo {
namespace {

constexpr int EntryColumns = 52;

} // namespace

TAddEntryDialog::TAddEntryDialog(QWidget* parent)
    : QDialog(parent), helpLabel_(MakeLabel("HelpLabel", "Add the following entry to the list", this)),
      entryEdit_(Named<QLineEdit>("EntryEdit", this)) {
    setObjectName("AddEntryDialog");
    setWindowTitle("Add to List");
    helpLabel_->setWordWrap(true);
    entryEdit_->setMinimumWidth(EntryColumns * fontMetrics().averageCharWidth());
    entryEdit_->setFocus();

    auto* layout = new QVBoxLayout(this);
    // The dialog keeps to the size its layout asks for, so it follows the prompt's size and cannot
    // be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(helpLabel_);
    layout->addWidget(entryEdit_);
    layout->addLayout(MakeButtonRow(this, "O&k"));
}

void TAddEntryDialog::SetPrompt(std::string_view prompt) {
    helpLabel_->setText(ToPrompt(prompt));
}

void TAddEntryDialog::SetEntry(std::string_view text, int maxLength) {
    initial_ = text;
    const auto shown = ToQString(text);
    // QLineEdit cuts text to its maximum length, so the limit is raised first: with maxLength 10
    // and a text of 14 characters it becomes 14.
    entryEdit_->setMaxLength(std::max(maxLength, static_cast<int>(shown.size())));
    entryEdit_->setText(shown);
    entryEdit_->selectAll();
}

std::string TAddEntryDialog::Entry() const {
    return EditedBytes(entryEdit_->text(), initial_);
}

} // namespace talvo
