// The text of the aliases or of the popups. An edit takes effect at once, saved or not.
#pragma once

#include "platform/files.h"

namespace talvo {

class TScriptFile {
public:
    /// `name` is that of a file among the settings.
    explicit TScriptFile(std::string_view name);

    const StringList& Lines() const { return lines_; }
    void SetLines(StringList lines) { lines_ = std::move(lines); }

    /// Drops the edits. A missing file is an empty one.
    TStatus Load();
    TStatus Save() const { return file_.Save(lines_); }

private:
    TTextFile file_;
    StringList lines_;
};

} // namespace talvo
