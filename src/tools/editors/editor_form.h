// What all script editors have in common, and the layout of those that edit a single text.
#pragma once

#include "platform/status.h"
#include "tools/help/help.h"

#include <QDialog>

#include <optional>

namespace talvo {

class TMemo;

/// A resizable form that stays on top.
class TEditorForm : public QDialog {
    Q_OBJECT

protected:
    TEditorForm(const char* name, const QString& caption, QWidget* parent);

    /// Sizes the form in characters, so that it follows the font.
    void ResizeToText(int columns, int rows);

    /// Shows a failure in a message box. True after a success.
    bool Check(const TStatus& status);
    /// For a constructor, whose caller should not be held up by the box.
    void CheckLater(const TStatus& status);
};

/// A memo above the buttons Save, Cancel and, when there is a page for it, Help.
class TTextEditorForm : public TEditorForm {
    Q_OBJECT

protected:
    TTextEditorForm(const char* name, const QString& caption, std::optional<HelpContext> help,
                    QWidget* parent);

    TMemo& Memo() { return *memo_; }

    /// The form closes after a success, and stays open with its edits after a failure.
    virtual TStatus SaveText() = 0;
    virtual void CancelBtnClick() { reject(); }

    void showEvent(QShowEvent* event) override;

private:
    void SaveBtnClick();

    TMemo* memo_;
};

} // namespace talvo
