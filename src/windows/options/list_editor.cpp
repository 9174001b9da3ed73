/*
 * Puts a caption and three buttons around a string list box and turns each button into one change
 * of that list. Adding and editing both ask through `AskEntry`, which gives no value when there is
 * nothing to store. The list box holds the entries, and callers fill and read it through `List()`.
 */
#include "windows/options/list_editor.h"

#include "view/controls.h"
#include "view/dialogs.h"

#include <QApplication>

namespace talvo {

TListEditor::TListEditor(const char* name, const QString& caption, std::string prompt)
    : list_(Named<TStringListBox>(name)), prompt_(std::move(prompt)) {
    auto* label = MakeLabel("ListLabel", caption);
    label->setWordWrap(true);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(MakeButton("AddBtn", "Add ", [this] { AddListEntry(); }));
    buttons->addWidget(MakeButton("EditBtn", "Edit", [this] { EditListEntry(); }));
    buttons->addWidget(MakeButton("RemoveBtn", "Remove", [this] { RemoveListEntry(); }));
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(list_, 1, 0);
    layout->addLayout(buttons, 1, 1);
}

void TListEditor::AddListEntry() {
    if (const auto entry = AskEntry({}))
        list_->Add(*entry);
}

void TListEditor::EditListEntry() {
    const auto selected = list_->SelectedItem();
    // Without a selection this does nothing, while Remove beeps.
    if (!selected)
        return;
    if (const auto entry = AskEntry(*selected))
        list_->ReplaceSelected(*entry);
}

void TListEditor::RemoveListEntry() {
    if (!list_->RemoveSelected())
        QApplication::beep();
}

std::optional<std::string> TListEditor::AskEntry(std::string_view initial) {
    auto entry = AskText(window(), {}, prompt_, initial);
    // An empty answer counts as a cancelled one after the beep, so the callers need a single test
    // and no empty entry gets into the list.
    if (entry && entry->empty()) {
        QApplication::beep();
        return std::nullopt;
    }
    return entry;
}

} // namespace talvo
