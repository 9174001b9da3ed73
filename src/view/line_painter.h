// Draws the display lines of a text view: icon or prefix, colour, and attributes.
#pragma once

#include "view/attributed_text.h"

namespace talvo {

class TLineStore;

/// Lives for one paint event, and draws in the font that its painter has at first.
class TLinePainter {
public:
    TLinePainter(QPainter& painter, const TLineStore& lines, bool showIcons);

    /// Draws the lines downwards from `index`: each call of `DrawNext` the next one.
    void Seek(int index);
    void DrawNext(QRect area, bool selected);

private:
    AttributedText SplitNext();

    QPainter& painter_;
    const TLineStore& lines_;
    bool showIcons_;
    int iconShift_;
    TextStyle plain_;
    TextStyle handedOn_; ///< what a continuation starts in
    int next_ = 0;
};

} // namespace talvo
