/*
 * Asks for a new channel topic in a dialog and, if it is accepted, sends it as a /TOPIC command;
 * cancelling sends nothing.
 */
#include "windows/message/topic_dialog.h"

#include "session/conversation/conversation.h"
#include "view/controls.h"
#include "view/qt_text.h"

#include <QLineEdit>

namespace talvo {

TTopicInputDialogBox::TTopicInputDialogBox(std::string_view channel, std::string_view topic, QWidget* parent)
    : QDialog(parent), original_(topic), topicEdit_(Named<QLineEdit>("TopicEdit", ToQString(topic))) {
    setObjectName("TopicInputDialogBox");
    setWindowTitle(ToQString(Concat(TopicHint, " for ", channel)));
    topicEdit_->setMinimumWidth(fontMetrics().averageCharWidth() * 72);
    topicEdit_->selectAll();

    auto* layout = new QVBoxLayout(this);
    // Holds the dialog at its size hint, so the minimum width of the edit field helps to decide
    // how wide it is.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(MakeLabel("TopicLabel", "New Channel Topic"));
    layout->addWidget(topicEdit_);
    layout->addLayout(MakeButtonRowWithHelp(this, {}));
    // The button row must exist by now: findChild looks the buttons up by name and returns null
    // for one it does not find.
    findChild<QPushButton*>("OkBtn")->setObjectName("BitBtn1");
    findChild<QPushButton*>("CancelBtn")->setObjectName("BitBtn2");
    findChild<QPushButton*>("HelpBtn")->setObjectName("BitBtn3");
    topicEdit_->setFocus();
}

// EditedBytes also takes the original bytes, which is why the dialog keeps its own copy of the
// topic.
std::string TTopicInputDialogBox::Topic() const {
    return EditedBytes(topicEdit_->text(), original_);
}

void EditTopic(TConversation& channel, QWidget* parent) {
    TTopicInputDialogBox dialog(channel.TargetName(), channel.Topic(), parent);
    if (dialog.exec() == QDialog::Accepted)
        channel.ExecuteCommand(Concat("/TOPIC ", channel.TargetName(), " ", dialog.Topic()));
}

} // namespace talvo
