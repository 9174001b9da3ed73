// A label for a file's path, which keeps the last name of a long one in view and gives up what comes before.
#pragma once

#include <QLabel>

#include <string_view>

namespace talvo {

/// `path` cut to `width`: its last name stays whole while there is room for it, and the folders before it
/// give up their middle. A last name that is too wide gives up its start.
QString ElidedPath(const QString& path, const QFontMetrics& metrics, int width);

/// A tooltip that shows `text` as it is, also where it looks like markup, as a name from the network can.
QString PlainToolTip(const QString& text);

/// The last name of the path stays in view at any width, and the whole path is the tooltip. `text()` is
/// always the whole path.
class TPathLabel : public QLabel {
    Q_OBJECT

public:
    TPathLabel();

    void SetPath(std::string_view path);

    /// For a window that is as large as its contents: the label is as wide as its path, but no wider than
    /// 80 average characters or three quarters of the screen, and gives up the middle of a longer one. It
    /// measures its present font and frame.
    void GrowToPath();

    /// The path as it is painted at the label's present width.
    QString ShownText() const;

private:
    void paintEvent(QPaintEvent* event) override;

    QRect TextArea() const;
};

} // namespace talvo
