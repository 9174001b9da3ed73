/*
 * Keeps the lines of a script file equal to the memo's text as the user types, so the file object
 * holds the edits before anything reaches the disk. Saving writes those lines out, while
 * cancelling loads the file again to throw them away.
 */
#include "tools/editors/script_file_form.h"

#include "script/script_file.h"
#include "tools/editors/memo.h"

namespace talvo {

TScriptFileForm::TScriptFileForm(const char* name, const QString& caption, std::optional<HelpContext> help,
                                 TScriptFile& file, QWidget* parent)
    : TTextEditorForm(name, caption, help, parent), file_(file) {
    CheckLater(Load());
    connect(&Memo(), &TMemo::textChanged, this, [this] { file_.SetLines(Memo().Lines()); });
}

TStatus TScriptFileForm::SaveText() {
    if (!Memo().Modified())
        return {};
    auto status = file_.Save();
    if (status) {
        Memo().ClearModified();
        emit Saved();
    }
    return status;
}

void TScriptFileForm::CancelBtnClick() {
    // The file object already follows the memo, so just closing would leave the abandoned edits in
    // it.
    if (Memo().Modified())
        Check(Load());
    reject();
}

TStatus TScriptFileForm::Load() {
    auto status = file_.Load();
    // Otherwise filling the memo would raise textChanged and send the loaded lines back to the
    // file as an edit.
    const QSignalBlocker notAnEdit(Memo());
    Memo().SetLines(file_.Lines());
    return status;
}

TAliasWindow::TAliasWindow(TScriptFile& aliases, QWidget* parent)
    : TScriptFileForm("AliasWindow", "Aliases", HelpContext::Aliases, aliases, parent) {
    Memo().setPlaceholderText("One alias to a line, such as:  J /JOIN $1");
}

TPopupForm::TPopupForm(TScriptFile& popups, QWidget* parent)
    : TScriptFileForm("PopupForm", "Popups", std::nullopt, popups, parent) {
    Memo().setPlaceholderText("One menu item to a line, such as:  Wave:/ME waves to $1");
}

void TPopupForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel))
        CancelBtnClick();
    else
        TScriptFileForm::keyPressEvent(event);
}

} // namespace talvo
