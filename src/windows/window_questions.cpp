/*
 * Answers each question with a dialog whose parent is the host's frame, and reports the selected
 * tab without asking the user.
 */
#include "windows/window_questions.h"

#include "view/dialogs.h"
#include "view/qt_text.h"
#include "windows/message/message_window.h"
#include "windows/window_host.h"

#include <QFileDialog>
#include <QFileInfo>

namespace talvo {

std::optional<std::string> TWindowQuestions::AskText(std::string_view caption, std::string_view prompt,
                                                     std::string_view initial) {
    // Without the qualifier the member of the same name would hide the free function.
    return talvo::AskText(host_.Frame(), caption, prompt, initial);
}

std::optional<std::string> TWindowQuestions::AskFile(std::string_view title, std::string_view proposed) {
    const QFileInfo file(PathToQString(proposed));
    QStringList filters{"All Files (*)"};
    // For "notes.txt" this puts "TXT Files (*.txt)" first, which makes it the filter in force at
    // the start.
    if (!file.suffix().isEmpty())
        filters.prepend(QString("%1 Files (*.%2)").arg(file.suffix().toUpper(), file.suffix()));

    QFileDialog dialog(host_.Frame(), ToQString(title), file.path());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    // A proposal such as "*.txt" is a mask: it still sets the directory and the filter, but is no
    // file to select.
    if (!file.fileName().contains('*'))
        dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return PathToBytes(dialog.selectedFiles().constFirst());
}

bool TWindowQuestions::Confirm(std::string_view question) {
    return AskYesNo(host_.Frame(), question);
}

void TWindowQuestions::ShowError(std::string_view message) {
    ShowMessage(host_.Frame(), Severity::Error, message);
}

TSelectedTab TWindowQuestions::SelectedTab() {
    QWidget* window = host_.SelectedTabWindow();
    // The cast gives null for no tab and for other kinds of window; the first field of the result
    // tells the two apart.
    const auto* messageWindow = qobject_cast<TMessageWindow*>(window);
    return {window != nullptr, messageWindow ? &messageWindow->Conversation() : nullptr};
}

} // namespace talvo
