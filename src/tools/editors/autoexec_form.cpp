/*
 * Edits a profile's autoexec lines: the constructor loads them into the memo, and the inherited
 * Save button writes them back through SaveText.
 */
#include "tools/editors/autoexec_form.h"

#include "platform/retire.h"
#include "settings/settings.h"
#include "tools/editors/memo.h"

namespace talvo {

TAutoExecForm::TAutoExecForm(const std::string& profilePath, QWidget* owner)
    : TTextEditorForm("AutoExecForm", "IRC Autoexec", HelpContext::AutoExec, owner), profile_(profilePath) {
    Memo().setPlaceholderText("One command to a line, such as:  /JOIN #lobby");
    Memo().SetLines(LoadAutoExec(profile_));
    CheckLater(profile_.LoadStatus());
    // `finished` follows a successful save as well as a cancel, so both retire the form.
    connect(this, &QDialog::finished, this, [this] { Retire(this); });
    show();
}

TStatus TAutoExecForm::SaveText() {
    return SaveAutoExec(profile_, Memo().Lines());
}

} // namespace talvo
