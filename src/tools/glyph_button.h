// A small button that shows a drawn symbol.
#pragma once

#include <QToolButton>

namespace talvo {

enum class Glyph { Close, Roll, Play, Pause, Stop, Next, Previous, Step, Back, Record, Eject };

class TGlyphButton : public QToolButton {
public:
    /// `hint` names the button in its tool tip and to screen readers.
    TGlyphButton(Glyph glyph, const QString& hint, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph glyph_;
};

} // namespace talvo
