/*
 * Draws its caption in the font it stands for and, when clicked, opens the font dialog on that
 * font. A confirmed choice goes through `SetSetting`, which keeps the stored setting and the
 * displayed font in step.
 */
#include "windows/options/font_panel.h"

#include "view/qt_text.h"

#include <QFontDialog>

namespace talvo {

TFontPanel::TFontPanel(const QString& caption) : QPushButton(caption) {
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QPushButton::clicked, this, &TFontPanel::ChooseFont);
}

void TFontPanel::SetSetting(const FontSetting& setting) {
    setting_ = setting;
    setFont(ToQFont(setting));
}

void TFontPanel::ChooseFont() {
    bool chosen = false;
    const auto choice = QFontDialog::getFont(&chosen, font(), window());
    if (chosen)
        SetSetting(ToFontSetting(choice));
}

} // namespace talvo
