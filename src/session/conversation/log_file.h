// The log of one conversation.
#pragma once

#include "platform/descriptor.h"

#include <QObject>

#include <string>

namespace talvo {

class TSession;

/// Lines are written together, once per turn of the event loop.
class TLogFile : public QObject {
public:
    TLogFile(TSession& session, std::string_view targetName);

    bool Logging() const { return static_cast<bool>(file_); }
    void SetLogging(bool on);

    void Write(std::string_view displayLine);

    /// Shows the file, complete up to now, in the user's editor.
    void View();

private:
    void Open();
    void Close();
    void Flush();

    TSession& session_;
    std::string logFileName_;
    TDescriptor file_;
    std::string unwritten_;
    bool failureReported_ = false;
};

} // namespace talvo
