// The editors of the aliases and of the popups.
#pragma once

#include "tools/editors/editor_form.h"

namespace talvo {

class TScriptFile;

/// Loads `file` and reports a failure to do so. From then on its lines follow the memo, saved or not.
class TScriptFileForm : public TTextEditorForm {
    Q_OBJECT

protected:
    TScriptFileForm(const char* name, const QString& caption, std::optional<HelpContext> help,
                    TScriptFile& file, QWidget* parent);

    TStatus SaveText() override;
    void CancelBtnClick() override;

signals:
    /// A changed text was written to the file.
    void Saved();

private:
    TStatus Load();

    TScriptFile& file_;
};

class TAliasWindow : public TScriptFileForm {
    Q_OBJECT

public:
    explicit TAliasWindow(TScriptFile& aliases, QWidget* parent = nullptr);
};

/// Shown modally. On `Saved`, the conversation windows have to rebuild their popup items.
class TPopupForm : public TScriptFileForm {
    Q_OBJECT

public:
    explicit TPopupForm(TScriptFile& popups, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace talvo
