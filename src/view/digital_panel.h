// A panel that shows its caption like a segment display.
#pragma once

#include "view/segment_glyphs.h"

#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

namespace talvo {

enum class Bevel { None, Lowered, Raised };

struct DigitalPanelLook {
    TDigitStyles DigitStyle = ds16x20;
    int FixedDigits = 0; ///< the number of cells; 0 for as many as the caption has characters
    Qt::AlignmentFlag Alignment = Qt::AlignLeft;
    QColor Color = Qt::black;
    Bevel BevelOuter = Bevel::Lowered;
    Bevel BevelInner = Bevel::None;
    int BevelWidth = 1;
    int BorderWidth = 0;
};

class TDigitalPanel : public QWidget {
    Q_OBJECT

public:
    explicit TDigitalPanel(const DigitalPanelLook& look = {}, QWidget* parent = nullptr);

    void SetLook(const DigitalPanelLook& look);

    void SetCaption(std::string_view caption);
    const std::string& Caption() const { return caption_; }

    /// The glyph number of each cell, from the left.
    std::vector<int> Cells() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FrameWidth() const;
    void DrawBevel(QPainter& painter, Bevel bevel, int inset) const;

    DigitalPanelLook look_;
    std::string caption_;
};

} // namespace talvo
