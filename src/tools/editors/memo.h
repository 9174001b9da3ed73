// The edit for the lines of a script.
#pragma once

#include "base/text.h"

#include <QPlainTextEdit>

#include <map>

namespace talvo {

/// A line that the user has not changed comes back in the bytes it came in, whatever they are.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    TMemo();

    /// Clears the modified mark.
    void SetLines(const StringList& lines);
    void AddLine(std::string_view line);
    StringList Lines() const;

    bool Modified() const { return document()->isModified(); }
    void ClearModified() { document()->setModified(false); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Remember(std::string_view line);

    /// By the text shown, which lines in different encodings can share.
    std::multimap<QString, std::string> originals_;
};

} // namespace talvo
