/*
 * Keeps a list of byte strings in a list widget. Each item holds its text twice, decoded for
 * display and as raw bytes in `Qt::UserRole`, and it is the bytes that are read back. Both must
 * change together, so texts are set through `SetBytes`.
 */
#include "view/string_list_box.h"

#include "view/qt_text.h"

namespace talvo {
namespace {

void SetBytes(QListWidgetItem& item, std::string_view text) {
    item.setText(ToQString(text));
    item.setData(Qt::UserRole, QByteArray(text.data(), std::ssize(text)));
}

std::string BytesOf(const QListWidgetItem& item) {
    return item.data(Qt::UserRole).toByteArray().toStdString();
}

} // namespace

StringList TStringListBox::Items() const {
    StringList items;
    for (int index = 0; index < count(); ++index)
        items.push_back(BytesOf(*item(index)));
    return items;
}

void TStringListBox::SetItems(const StringList& items) {
    clear();
    for (const auto& text : items)
        SetBytes(*new QListWidgetItem(this), text);
}

std::optional<std::string> TStringListBox::SelectedItem() const {
    if (const auto* selection = Selection())
        return BytesOf(*selection);
    return std::nullopt;
}

void TStringListBox::Add(std::string_view text) {
    auto* added = new QListWidgetItem(this);
    SetBytes(*added, text);
    // The current item is also the selected one in the widget's default single selection mode.
    setCurrentItem(added);
}

void TStringListBox::ReplaceSelected(std::string_view text) {
    if (auto* selection = Selection())
        SetBytes(*selection, text);
}

bool TStringListBox::RemoveSelected() {
    auto* selection = Selection();
    if (!selection)
        return false;
    // `takeItem` hands ownership to the caller, so the item must be deleted here.
    delete takeItem(row(selection));
    return true;
}

bool TStringListBox::MoveSelected(int rows) {
    auto* selection = Selection();
    if (!selection)
        return false;
    const int from = row(selection);
    if (from + rows < 0 || from + rows >= count())
        return false;
    // The target is the final row, counted after the removal: moving B down by one in A B C leaves
    // A C, and inserting at 2 gives A C B. Taking the item out ends its selection, so it is
    // selected again.
    insertItem(from + rows, takeItem(from));
    setCurrentItem(selection);
    return true;
}

} // namespace talvo
