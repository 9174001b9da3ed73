/*
 * Runs modal dialogs and turns their outcome into simple values. The message and question boxes go
 * through RunBox, which blocks until the box is closed and returns the code of the button. AskText
 * uses a TAddEntryDialog instead.
 */
#include "view/dialogs.h"

#include "view/add_entry_dialog.h"
#include "view/qt_text.h"

#include <QMessageBox>

namespace talvo {
namespace {

int RunBox(QWidget* parent, QMessageBox::Icon icon, std::string_view caption, std::string_view text,
           QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, ToQString(caption), {}, buttons, parent);
    // The constructor gets no text, and the format is set before the text, so the text is never
    // examined for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToPrompt(text));
    return box.exec();
}

} // namespace

std::optional<std::string> AskText(QWidget* parent, std::string_view caption, std::string_view prompt,
                                   std::string_view initial, int maxLength) {
    TAddEntryDialog dialog(parent);
    if (!caption.empty())
        dialog.setWindowTitle(ToQString(caption));
    if (!prompt.empty())
        dialog.SetPrompt(prompt);
    dialog.SetEntry(initial, maxLength);
    // An accepted empty entry returns an empty string, so callers can tell it from a cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Entry();
}

void ShowMessage(QWidget* parent, Severity kind, std::string_view text, std::string_view caption) {
    constexpr std::pair<QMessageBox::Icon, std::string_view> looks[] = {
        {QMessageBox::Information, "Information"},
        {QMessageBox::Critical, "Error"},
    };
    // The Severity value indexes the table, so its rows must follow the order of the enum.
    const auto [icon, title] = looks[static_cast<int>(kind)];
    RunBox(parent, icon, caption.empty() ? title : caption, text, QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, std::string_view text, std::string_view caption) {
    const auto buttons = QMessageBox::Yes | QMessageBox::No;
    return RunBox(parent, QMessageBox::Question, caption, text, buttons) == QMessageBox::Yes;
}

Answer AskYesNoCancel(QWidget* parent, std::string_view text, std::string_view caption) {
    const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const int pressed = RunBox(parent, QMessageBox::Question, caption, text, buttons);
    if (pressed == QMessageBox::Yes)
        return Answer::Yes;
    // Any result other than Yes or No, such as from closing the box, counts as Cancel.
    return pressed == QMessageBox::No ? Answer::No : Answer::Cancel;
}

} // namespace talvo
