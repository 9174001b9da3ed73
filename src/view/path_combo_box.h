// A combo box of file names, which shows a long one as a path label would rather than cut off its end.
#pragma once

#include <QComboBox>

namespace talvo {

/// Its current text, or its placeholder, keeps its end in view; the whole text is the tooltip.
class TPathComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    /// The text as it is painted at the box's present width.
    QString ShownText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString WholeText() const;
};

} // namespace talvo
