#include "platform/browser_link.h"

#include "platform/files.h"
#include "platform/programs.h"

#include <QProcess>

namespace talvo {
namespace {

StringList CommandWords(const std::string& command) {
    // The path of a program may hold blanks.
    if (FileExists(command))
        return {command};

    StringList words;
    for (const auto& word : QProcess::splitCommand(QString::fromStdString(command)))
        words.push_back(word.toStdString());
    return words;
}

} // namespace

void TBrowserLink::Open(std::string_view command, std::string_view address) {
    browser_ = CommandWords(std::string(command));
    Request(address);
}

void TBrowserLink::Request(std::string_view address) {
    if (!LinkOpen() || address.empty())
        return;

    // Not every browser knows "--", so what looks like an option is passed as the file name that it is.
    auto arguments = browser_;
    arguments.push_back(Concat(address.starts_with('-') ? "./" : "", address));
    if (!StartProgram(arguments))
        Close();
}

} // namespace talvo
