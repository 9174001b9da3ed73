/*
 * Lays out four text fields above a row of buttons and makes a channel filter from what the fields
 * hold when Filter is called.
 */
#include "windows/server/channel_list_dialog.h"

#include "view/controls.h"
#include "view/qt_text.h"

#include <QFormLayout>
#include <QLineEdit>

namespace talvo {

TChannelListDialog::TChannelListDialog(QWidget* parent)
    : QDialog(parent), channelMask_(Named<QLineEdit>("ChannelMask")),
      topicMask_(Named<QLineEdit>("TopicMask")), minEdit_(Named<QLineEdit>("MinEdit")),
      maxEdit_(Named<QLineEdit>("MaxEdit")) {
    setObjectName("ChannelListDialog");
    setWindowTitle("Filter Channel List");

    auto* fields = new QFormLayout;
    fields->addRow("Channel Filter", channelMask_);
    fields->addRow("Topic Filter", topicMask_);
    fields->addRow("Min. Members", minEdit_);
    fields->addRow("Max. Members", maxEdit_);
    channelMask_->setMinimumWidth(fontMetrics().averageCharWidth() * 32);

    auto* layout = new QVBoxLayout(this);
    // The layout dictates the size, so the user cannot resize the dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(fields);
    layout->addLayout(MakeButtonRowWithHelp(this, {}));
}

TChannelFilter TChannelListDialog::Filter() const {
    // The values go by position, and the two bounds are made alike, so the compiler would not
    // notice if minimum and maximum changed places.
    return {ToBytes(channelMask_->text()), ToBytes(topicMask_->text()),
            TChannelFilter::Bound(ToBytes(minEdit_->text())),
            TChannelFilter::Bound(ToBytes(maxEdit_->text()))};
}

} // namespace talvo
