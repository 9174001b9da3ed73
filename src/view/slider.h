// A track with a thumb that the user drags to set a number.
#pragma once

#include <QWidget>

#include <optional>

namespace talvo {

enum TSliderOrientation { slHoriz, slVertical };

struct SliderLook {
    TSliderOrientation Orientation = slVertical;
    int TrackWidth = 10;
    int ThumbHeight = 20; ///< along the track
    QColor TrackColor;    ///< a colour that is not set is that of a button's face
    QColor ThumbColor;
    bool Ctl3D = true;
};

class TSlider : public QWidget {
    Q_OBJECT

public:
    explicit TSlider(const SliderLook& look = {}, QWidget* parent = nullptr);

    void SetLook(const SliderLook& look);

    /// The range is 0 to 100 at first. The value always stays inside it.
    void SetMinimum(int minimum);
    void SetMaximum(int maximum);
    void SetValue(int value);
    int Value() const { return value_; }

    QRect ThumbRect() const;
    QSize sizeHint() const override;

signals:
    void OnValueChange(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct DragStart {
        QPoint Pointer;
        int Value;
    };

    bool IsVertical() const { return look_.Orientation == slVertical; }
    int Travel() const;
    void DrawTrack(QPainter& painter) const;
    void DrawThumb(QPainter& painter) const;

    SliderLook look_;
    int minimum_ = 0;
    int maximum_ = 100;
    int value_ = 0;
    std::optional<DragStart> drag_;
};

} // namespace talvo
