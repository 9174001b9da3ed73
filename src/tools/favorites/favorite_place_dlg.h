// The dialog in which a favourite channel is added or edited.
#pragma once

#include "tools/favorites/favorites.h"

#include <QDialog>

class QLineEdit;

namespace talvo {

class TFavoritePlaceDlg : public QDialog {
    Q_OBJECT

public:
    TFavoritePlaceDlg(TFavoritePlace place, QWidget* parent);

    TFavoritePlace Place() const;

private:
    TFavoritePlace initial_;
    QLineEdit* channelNameEdit_;
    QLineEdit* description_;
};

} // namespace talvo
