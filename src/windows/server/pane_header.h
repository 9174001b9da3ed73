// The caption above each of the server window's two panes.
#pragma once

#include "view/controls.h"

namespace talvo {

inline QLabel* MakePaneHeader(const char* name, const QString& caption) {
    auto* header = MakeLabel(name, caption);
    header->setAlignment(Qt::AlignCenter);
    header->setMargin(3);
    // The splitter, not the length of the caption, decides how wide the pane is.
    header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return header;
}

} // namespace talvo
