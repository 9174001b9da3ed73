/*
 * Appends a conversation's lines to its log file, gathering them in memory and writing them in
 * batches from the event loop. The open descriptor itself is the sign that logging is on. Opening
 * and closing each add a marker line to the file and tell the user through the session.
 */
#include "session/conversation/log_file.h"

#include "base/file_names.h"
#include "base/times.h"
#include "platform/folders.h"
#include "platform/programs.h"
#include "session/session.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace talvo {

TLogFile::TLogFile(TSession& session, std::string_view targetName)
    : session_(session), logFileName_(ProgramDirFile(session.Settings().LogDirectory,
                                                     LowerCase(FileStemOf(targetName)) + ".log")) {}

void TLogFile::SetLogging(bool on) {
    if (on && !Logging())
        Open();
    else if (!on && Logging())
        Close();
}

void TLogFile::Open() {
    file_ = OpenRegularFile(logFileName_, O_WRONLY | O_APPEND | O_CREAT, S_IRUSR | S_IWUSR);
    if (!file_)
        return session_.AddLine(LineKind::Error, Concat("Unable to create log file ", logFileName_));
    // Each opening allows one new report of a failed write.
    failureReported_ = false;
    Write("");
    Write(Concat("*** Log file opened: ", DateTimeText(LocalDateTime())));
    session_.AddLine(LineKind::NoteBlue, Concat("Log File Opened: ", logFileName_));
}

void TLogFile::Close() {
    session_.AddLine(LineKind::NoteBlue, Concat("Log File Closed:", logFileName_));
    Write(Concat("*** Log file closed: ", DateTimeText(LocalDateTime())));
    // The closing line has only been buffered so far, so it must be written before the descriptor
    // goes.
    Flush();
    file_.Close();
}

void TLogFile::Write(std::string_view displayLine) {
    if (!Logging())
        return;
    // Only a line that finds the buffer empty queues a flush, and those after it share that flush.
    // This works because even an empty line adds a line end to the buffer.
    if (unwritten_.empty())
        QMetaObject::invokeMethod(this, &TLogFile::Flush, Qt::QueuedConnection);
    unwritten_.append(RemoveControlCodes(displayLine)).append("\r\n");
}

// The buffer is emptied before the outcome is known, so lines that fail to be written are not
// tried again. The first failure is reported and later ones stay silent until the log is reopened.
void TLogFile::Flush() {
    if (WriteAll(file_, std::exchange(unwritten_, {})) || std::exchange(failureReported_, true))
        return;
    session_.AddLine(LineKind::Error,
                     Concat("Unable to write to ", logFileName_, ": ", SystemErrorText(errno)));
}

void TLogFile::View() {
    // Switching logging off flushes the buffer, so the viewer gets every line so far. Logging
    // resumes afterwards only if it was on.
    const bool wasLogging = Logging();
    SetLogging(false);
    if (!FileExists(logFileName_))
        session_.AddLine(LineKind::Error, Concat("Unable to find ", logFileName_));
    else if (const auto opened = OpenWithDesktop(logFileName_); !opened)
        session_.AddLine(LineKind::Error, opened.Error);
    SetLogging(wasLogging);
}

} // namespace talvo
