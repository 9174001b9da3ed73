#include "script/script_file.h"

#include "platform/folders.h"

namespace talvo {

TScriptFile::TScriptFile(std::string_view name) : file_(ConfigFile(name)) {}

TStatus TScriptFile::Load() {
    lines_.clear();
    return file_.Load(lines_);
}

} // namespace talvo
