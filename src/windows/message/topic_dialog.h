// The dialog for a channel's topic.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

namespace talvo {

class TConversation;

inline constexpr auto TopicHint = "Set The Channel Topic";

class TTopicInputDialogBox : public QDialog {
    Q_OBJECT

public:
    TTopicInputDialogBox(std::string_view channel, std::string_view topic, QWidget* parent);

    std::string Topic() const;

private:
    std::string original_;
    QLineEdit* topicEdit_;
};

/// Shows the dialog, and asks the server for the new topic.
void EditTopic(TConversation& channel, QWidget* parent);

} // namespace talvo
