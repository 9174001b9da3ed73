// A list box for editing a list of texts, each of which keeps its own bytes.
#pragma once

#include "base/text.h"

#include <QListWidget>

#include <optional>

namespace talvo {

class TStringListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

    StringList Items() const;
    void SetItems(const StringList& items);

    std::optional<std::string> SelectedItem() const;

    /// The new item becomes the selected one.
    void Add(std::string_view text);

    /// These do nothing, and the last two say so, when there is no selected item or no room to move it.
    void ReplaceSelected(std::string_view text);
    bool RemoveSelected();
    bool MoveSelected(int rows);

private:
    QListWidgetItem* Selection() const { return selectedItems().value(0); }
};

} // namespace talvo
