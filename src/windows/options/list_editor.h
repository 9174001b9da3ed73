// One of the user's lists in the options dialog, with its Add, Edit and Remove buttons.
#pragma once

#include "view/string_list_box.h"

namespace talvo {

class TListEditor : public QWidget {
public:
    /// `name` is that of the list box; `prompt` is shown when the user is asked for an entry.
    TListEditor(const char* name, const QString& caption, std::string prompt);

    TStringListBox& List() { return *list_; }

private:
    void AddListEntry();
    void EditListEntry();
    void RemoveListEntry();
    std::optional<std::string> AskEntry(std::string_view initial);

    TStringListBox* list_;
    std::string prompt_;
};

} // namespace talvo
