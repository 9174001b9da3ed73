// The editor of the user levels, their users and their event lines.
#pragma once

#include "tools/editors/editor_form.h"

class QBoxLayout;
class QListWidget;

namespace talvo {

class TEventLevels;

/// Edits reach a level when another one is selected and when the form closes, which also saves the file.
class TEventsForm : public TEditorForm {
    Q_OBJECT

public:
    /// Reports it when `levels` could not be loaded.
    explicit TEventsForm(TEventLevels& levels, QWidget* parent = nullptr);

    /// Saves the levels, with the edits that are still in the memos.
    TStatus SaveSettings();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QBoxLayout* MakeButtons();

    void CommitMemos();
    void SyncLevel();
    /// Lists the levels anew and selects the named one, if there is one.
    void ListLevels(std::string_view selected);
    void ShowAddedUser(std::string_view level, std::string_view entry);

    void AddLevelBtnClick();
    void EditLevelBtnClick();
    void DelLevelBtnClick();

    TEventLevels& levels_;
    QListWidget* levelList_;
    TMemo* userList_;
    TMemo* eventList_;
    std::optional<std::string> currentLevel_; ///< the name of the level that the memos show
};

} // namespace talvo
