// The editor of the commands that a profile runs after every login.
#pragma once

#include "platform/ini_file.h"
#include "tools/editors/editor_form.h"

namespace talvo {

/// Made with `new`: it shows itself, and goes when it is closed or with its owner.
class TAutoExecForm : public TTextEditorForm {
    Q_OBJECT

public:
    TAutoExecForm(const std::string& profilePath, QWidget* owner);

protected:
    TStatus SaveText() override;

private:
    TIniFile profile_;
};

} // namespace talvo
