// Asks which channels of the list are to be marked. There is one, so it remembers its last values.
#pragma once

#include "session/channel_list.h"

#include <QDialog>

class QLineEdit;

namespace talvo {

class TChannelListDialog : public QDialog {
    Q_OBJECT

public:
    explicit TChannelListDialog(QWidget* parent = nullptr);

    TChannelFilter Filter() const;

private:
    QLineEdit* channelMask_;
    QLineEdit* topicMask_;
    QLineEdit* minEdit_;
    QLineEdit* maxEdit_;
};

} // namespace talvo
