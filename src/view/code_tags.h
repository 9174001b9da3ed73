// Shows the control codes in an editor's text as small lettered tags.
#pragma once

class QPlainTextEdit;

namespace talvo {

/// Draws over the codes in view. To be called from the editor's paint event, after its own painting.
void DrawCodeTags(QPlainTextEdit& editor);

} // namespace talvo
