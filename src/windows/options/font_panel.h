// A sample of a font, which lets the user choose another when it is clicked.
#pragma once

#include "base/font_setting.h"

#include <QPushButton>

namespace talvo {

class TFontPanel : public QPushButton {
public:
    explicit TFontPanel(const QString& caption);

    const FontSetting& Setting() const { return setting_; }
    void SetSetting(const FontSetting& setting);

private:
    void ChooseFont();

    FontSetting setting_;
};

} // namespace talvo
