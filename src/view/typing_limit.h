// A length limit for what is typed into an edit, which leaves a longer stored text whole.
#pragma once

class QLineEdit;

namespace talvo {

void LimitTyping(QLineEdit* edit, int maxLength);

} // namespace talvo
