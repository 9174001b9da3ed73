/*
 * Lets the user edit a favourite's channel and description, and hands both back as a new place.
 * The caller reads the result after the dialog has been accepted.
 */
#include "tools/favorites/favorite_place_dlg.h"

#include "tools/help/help.h"
#include "view/controls.h"
#include "view/qt_text.h"

#include <QFormLayout>
#include <QLineEdit>

namespace talvo {

// The argument has been moved from by the time the edits are made, so they read initial_, which
// must stay declared before them.
TFavoritePlaceDlg::TFavoritePlaceDlg(TFavoritePlace place, QWidget* parent)
    : QDialog(parent), initial_(std::move(place)),
      channelNameEdit_(Named<QLineEdit>("ChannelNameEdit", ToQString(initial_.Channel))),
      description_(Named<QLineEdit>("Description", ToQString(initial_.Description))) {
    setObjectName("FavoritePlaceDlg");
    setWindowTitle("Favorite Places");
    description_->setMinimumWidth(fontMetrics().averageCharWidth() * 45);

    auto* form = new QFormLayout;
    form->addRow("Channel Name:", channelNameEdit_);
    form->addRow("Description", description_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(MakeButtonRowWithHelp(this, [] { ShowHelp(HelpContext::Favorites); }));
    channelNameEdit_->setFocus();
}

TFavoritePlace TFavoritePlaceDlg::Place() const {
    // Each text is converted with its initial bytes at hand, which is why initial_ is kept.
    return {EditedBytes(channelNameEdit_->text(), initial_.Channel),
            EditedBytes(description_->text(), initial_.Description)};
}

} // namespace talvo
