#include "view/typing_limit.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace talvo {
namespace {

class TTypingLimit : public QValidator {
public:
    TTypingLimit(QLineEdit* edit, int maxLength) : QValidator(edit), edit_(*edit), maxLength_(maxLength) {
        shown_ = edit->text().size();
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text.size(); });
    }

    /// An edit counts as modified only while the change under way is the user's.
    State validate(QString& text, int&) const override {
        return edit_.isModified() && text.size() > std::max(maxLength_, shown_) ? Invalid : Acceptable;
    }

private:
    const QLineEdit& edit_;
    qsizetype maxLength_;
    qsizetype shown_;
};

} // namespace

void LimitTyping(QLineEdit* edit, int maxLength) {
    edit->setValidator(new TTypingLimit(edit, maxLength));
}

} // namespace talvo
