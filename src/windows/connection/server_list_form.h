// The editor of the server list.
#pragma once

#include "settings/server_list.h"

#include <QDialog>

#include <optional>

namespace talvo {

class TStringListBox;

class TServerListForm : public QDialog {
    Q_OBJECT

public:
    TServerListForm(const StringList& entries, QWidget* parent);

    /// Shows the editor modally, then writes its list to `file` whichever way it was closed.
    /// True when the user closed it with its button.
    bool EditAndSave(const TServerList& file);

    StringList Entries() const;
    std::optional<std::string> SelectedEntry() const;

private:
    void AddEntry();
    void EditEntry();
    void MoveEntry(int rows);
    std::optional<std::string> AskEntry(const TServerEntry& initial);

    TStringListBox* serverList_;
};

} // namespace talvo
