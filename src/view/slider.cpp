/*
 * Draws a track with a thumb and turns drags of the thumb into a value within a range. Changes of
 * the value, from the mouse, the host or a new range, go through `SetValue`, which clamps, emits
 * the signal and repaints. The thumb's place isn't stored: `ThumbRect` derives it from the value
 * for both painting and hit testing.
 */
#include "view/slider.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include <qdrawutil.h>

namespace talvo {

TSlider::TSlider(const SliderLook& look, QWidget* parent) : QWidget(parent), look_(look) {
    resize(TSlider::sizeHint());
}

void TSlider::SetLook(const SliderLook& look) {
    look_ = look;
    updateGeometry();
    update();
}

void TSlider::SetMinimum(int minimum) {
    minimum_ = minimum;
    // The old value may lie outside the new range, and then this emits `OnValueChange`.
    SetValue(value_);
    update();
}

void TSlider::SetMaximum(int maximum) {
    maximum_ = maximum;
    SetValue(value_);
    update();
}

void TSlider::SetValue(int value) {
    // The minimum may exceed the maximum between two setter calls. It wins then, whereas
    // `std::clamp` would be undefined.
    value = std::max(minimum_, std::min(value, maximum_));
    if (std::exchange(value_, value) == value)
        return;
    emit OnValueChange(value);
    update();
}

QRect TSlider::ThumbRect() const {
    const qint64 range = maximum_ - minimum_;
    // With a height of 200 and a thumb of 20, the travel is 180, and 25 in a range of 0 to 100
    // gives 45. A vertical thumb then has its top at 135, as the minimum is at the bottom.
    const int offset = range > 0 ? static_cast<int>(qint64{Travel()} * (value_ - minimum_) / range) : 0;
    if (IsVertical())
        return {0, height() - offset - look_.ThumbHeight, width(), look_.ThumbHeight};
    return {offset, 0, look_.ThumbHeight, height()};
}

QSize TSlider::sizeHint() const {
    return IsVertical() ? QSize(50, 200) : QSize(200, 50);
}

void TSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawTrack(painter);
    DrawThumb(painter);
}

void TSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && ThumbRect().contains(event->pos()))
        drag_ = {event->pos(), value_};
}

void TSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_ || Travel() == 0)
        return;
    const auto moved = event->pos() - drag_->Pointer;
    const qint64 distance = std::clamp(IsVertical() ? -moved.y() : moved.x(), -Travel(), Travel());
    // Counting from the value at the press, not from the last move, keeps rounding errors from
    // adding up. With a travel of 180 and a range of 100, 45 pixels add 25.
    SetValue(drag_->Value + static_cast<int>((maximum_ - minimum_) * distance / Travel()));
}

void TSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        drag_.reset();
}

int TSlider::Travel() const {
    return std::max(0, (IsVertical() ? height() : width()) - look_.ThumbHeight);
}

void TSlider::DrawTrack(QPainter& painter) const {
    const int thickness = look_.TrackWidth;
    const auto track = IsVertical() ? QRect((width() - thickness) / 2, 0, thickness, height())
                                    : QRect(0, (height() - thickness) / 2, width(), thickness);
    const auto fill = look_.TrackColor.isValid() ? QBrush(look_.TrackColor) : palette().button();
    qDrawShadePanel(&painter, track, palette(), true, look_.Ctl3D ? 1 : 0, &fill);
}

void TSlider::DrawThumb(QPainter& painter) const {
    auto fill = look_.ThumbColor.isValid() ? QBrush(look_.ThumbColor) : palette().button();
    if (!isEnabled())
        fill = Qt::darkGray;
    if (look_.Ctl3D)
        qDrawShadeRect(&painter, ThumbRect(), palette(), false, 1, 0, &fill);
    else
        qDrawPlainRect(&painter, ThumbRect(), Qt::black, 1, &fill);
}

} // namespace talvo
