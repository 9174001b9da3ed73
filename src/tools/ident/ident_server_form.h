// The window that sets up the ident server and shows its log.
#pragma once

#include "platform/ini_file.h"
#include "tools/caption_bar_tool_window.h"
#include "tools/ident/ident_server.h"

class QCheckBox;
class QLineEdit;

namespace talvo {

class TIdentServerForm : public CaptionBarToolWindow {
    Q_OBJECT

public:
    /// Listens at once when the settings say so. A failure is reported from the event loop.
    explicit TIdentServerForm(QWidget* parent = nullptr);

    TStatus SaveSettings();

private:
    /// The edit is never narrower than `sample`, and grows to show a wider value whole.
    QLineEdit* LoadEdit(const char* name, std::string_view key, std::string_view fallback,
                        const QString& sample) const;
    void StartServer();
    void StopServer();
    void EnableEdits(bool enabled);

    TIniFile ini_;
    TIdentServer server_;
    std::uint16_t port_;
    QLineEdit* identEdit_;
    QLineEdit* systemEdit_;
    QLineEdit* portEdit_;
    QCheckBox* activeChkBox_;
};

} // namespace talvo
