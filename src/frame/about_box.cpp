/*
 * Builds the About dialog from a raised product panel, the legal notices and an OK button, with
 * the time stamp of the program's file serving as the version.
 */
#include "frame/about_box.h"

#include "platform/programs.h"
#include "view/controls.h"
#include "view/icons.h"
#include "view/qt_text.h"

namespace talvo {
namespace {

constexpr int LogoSize = 64;

constexpr const char* LegalNotices[] = {
    "This program is provided as it is, without warranty of any kind.",
    "You alone are responsible for what you send and receive with it.",
    "It uses the Qt libraries under the terms of the GNU LGPL, version 3.",
};

// A grid of two columns: the logo spans all three rows on the left, and name, version and release
// stand beside it. The second column takes any spare width.
QWidget* MakeProductPanel() {
    auto* logo = new QLabel;
    logo->setPixmap(LoadIcon(Icon::Program).pixmap(LogoSize));

    auto* productName = MakeLabel("ProductName", "Duskwater's IRC Client - TALVO");
    auto large = productName->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    productName->setFont(large);

    auto* version = new QHBoxLayout;
    // No gap is needed, because the text "Version " brings its own blank.
    version->setSpacing(0);
    version->addWidget(MakeLabel("Version", "Version "));
    version->addWidget(Named<TTimeStamp>("TimeStamp1", dtVersion), 1);

    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* layout = new QGridLayout(panel);
    layout->setHorizontalSpacing(LogoSize / 4);
    layout->setColumnStretch(1, 1);
    layout->addWidget(logo, 0, 0, 3, 1);
    layout->addWidget(productName, 0, 1);
    layout->addLayout(version, 1, 1);
    layout->addWidget(MakeLabel("Release", "Beta Release 0.75"), 2, 1);
    return panel;
}

} // namespace

// The text is made once, on construction, and does not follow later changes to the file.
TTimeStamp::TTimeStamp(TTimeStampDisplayType display)
    : QLabel(ToQString(StampText(ProgramFileTime(), display))) {}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle("About");

    auto* okButton = MakeButton("OKButton", "OK", [this] { accept(); });
    okButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    // Keeps the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(MakeProductPanel());
    for (const auto* notice : LegalNotices)
        layout->addWidget(new QLabel(notice), 0, Qt::AlignHCenter);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
}

} // namespace talvo
