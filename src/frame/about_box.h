// The About box and the version stamp that it shows.
#pragma once

#include "base/times.h"

#include <QDialog>
#include <QLabel>

namespace talvo {

/// A label that shows when the program's file was last written.
class TTimeStamp : public QLabel {
public:
    explicit TTimeStamp(TTimeStampDisplayType display = dtString);
};

class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget* parent);
};

} // namespace talvo
