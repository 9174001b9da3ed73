// The prompt for a single line of text. Most callers use it through `AskText`.
#pragma once

#include <QDialog>

#include <string>
#include <string_view>

class QLabel;
class QLineEdit;

namespace talvo {

class TAddEntryDialog : public QDialog {
    Q_OBJECT

public:
    explicit TAddEntryDialog(QWidget* parent = nullptr);

    void SetPrompt(std::string_view prompt);

    /// `maxLength` limits typing; `text` itself is never cut.
    void SetEntry(std::string_view text, int maxLength);
    std::string Entry() const;

private:
    QLabel* helpLabel_;
    QLineEdit* entryEdit_;
    std::string initial_;
};

} // namespace talvo
