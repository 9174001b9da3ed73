// Tells the user that a file could not be read or written.
#pragma once

#include "platform/status.h"
#include "view/dialogs.h"

namespace talvo {

/// Does nothing after a success.
inline void ReportFailure(QWidget* parent, const TStatus& status) {
    if (!status)
        ShowMessage(parent, Severity::Error, status.Error);
}

} // namespace talvo
