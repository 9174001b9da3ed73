// The look of a help page, which Markdown alone leaves cramped.
#pragma once

class QPalette;
class QTextDocument;

namespace talvo {

/// Also makes each heading an anchor: "Script words" is reached by a link to "#script-words".
void StylePage(QTextDocument& page, const QPalette& palette);

} // namespace talvo
