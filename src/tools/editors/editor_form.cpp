/*
 * Supplies the script editors with sizing, error reports and a ready layout around one memo. Save
 * runs the derived class's SaveText, passes its status through Check and closes the form on
 * success.
 */
#include "tools/editors/editor_form.h"

#include "tools/editors/memo.h"
#include "view/controls.h"
#include "view/dialogs.h"

namespace talvo {

TEditorForm::TEditorForm(const char* name, const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::WindowStaysOnTopHint) {
    setObjectName(name);
    setWindowTitle(caption);
}

void TEditorForm::ResizeToText(int columns, int rows) {
    resize(fontMetrics().horizontalAdvance('0') * columns, fontMetrics().height() * rows);
}

bool TEditorForm::Check(const TStatus& status) {
    // While the form is hidden, as in its constructor or after it has closed, the box belongs to
    // the parent instead.
    if (!status)
        ShowMessage(isVisible() ? this : parentWidget(), Severity::Error, status.Error);
    return static_cast<bool>(status);
}

void TEditorForm::CheckLater(const TStatus& status) {
    // The status is copied because the caller's may be gone when the queue runs this. With the
    // form as context, the call is dropped if the form is destroyed first.
    const auto check = [this, status] { Check(status); };
    if (!status)
        QMetaObject::invokeMethod(this, check, Qt::QueuedConnection);
}

TTextEditorForm::TTextEditorForm(const char* name, const QString& caption, std::optional<HelpContext> help,
                                 QWidget* parent)
    : TEditorForm(name, caption, parent), memo_(Named<TMemo>("Memo")) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(MakeButton("SaveBtn", "&Save", [this] { SaveBtnClick(); }));
    buttons->addWidget(MakeButton("CancelBtn", "Cancel", [this] { CancelBtnClick(); }));
    if (help)
        buttons->addWidget(MakeButton("HelpBtn", "Help", [help] { ShowHelp(*help); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
    layout->addLayout(buttons);
    ResizeToText(80, 22);
}

void TTextEditorForm::showEvent(QShowEvent* event) {
    TEditorForm::showEvent(event);
    memo_->setFocus();
}

void TTextEditorForm::SaveBtnClick() {
    if (Check(SaveText()))
        accept();
}

} // namespace talvo
