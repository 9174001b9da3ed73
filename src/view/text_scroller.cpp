/*
 * Shows a growing store of wrapped lines and copies those selected with the mouse. `AddLine`
 * changes only the store and starts a timer; `ScrollTo` later brings the scroll bar up to date and
 * repaints. Until then `ScrollPos` works out where the view belongs, and painting and hit testing
 * use it instead of the bar's own value. Lines are wrapped to the widget's width from the first
 * paint on.
 */
#include "view/text_scroller.h"

#include "view/line_painter.h"
#include "view/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace talvo {
namespace {

constexpr int NarrowestRewrap = 100;

/// A flood of lines is shown at this pace, in milliseconds. A line after a pause is shown at once.
constexpr qint64 RefreshInterval = 30;

} // namespace

TTextScroller::TTextScroller(QWidget* parent) : QAbstractScrollArea(parent), lines_(font()) {
    setObjectName("TextScroller1");
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    refreshTimer_.setSingleShot(true);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] { ScrollTo(ScrollPos()); });
    // Besides the line height, this starts `sinceRefresh_` by way of `ScrollTo`, before
    // `ScheduleRefresh` first reads it.
    SetFont(font());
}

void TTextScroller::AddLine(std::string_view text) {
    droppedLines_ = std::min(droppedLines_ + lines_.Add(text, WrapWidth()), TLineStore::MaxLines);
    ScheduleRefresh();
}

void TTextScroller::Clear() {
    lines_.Clear();
    ScrollToEnd();
}

void TTextScroller::Rewrap() {
    if (WrapWidth() < NarrowestRewrap)
        return;
    auto texts = lines_.Joined();
    std::replace(texts.begin(), texts.end(), std::string(), std::string("-"));
    Refill(texts);
}

void TTextScroller::SetFont(const QFont& font) {
    setFont(font);
    lines_.SetFont(this->font());
    // `LineAt` divides by this, so it must not be 0.
    lineHeight_ = std::max(1, fontMetrics().height());
    ScrollToEnd();
}

void TTextScroller::SetShowIcons(bool show) {
    if (std::exchange(showIcons_, show) != show)
        viewport()->update();
}

void TTextScroller::ScrollToEnd() {
    ScrollTo(LastScrollPos());
}

void TTextScroller::PageUp() {
    ScrollTo(ScrollPos() - viewport()->height());
}

void TTextScroller::PageDown() {
    ScrollTo(ScrollPos() + viewport()->height());
}

StringList TTextScroller::Lines() const {
    StringList lines;
    for (int i = 0; i < lines_.Count(); ++i)
        lines.push_back(lines_.At(i));
    return lines;
}

QSize TTextScroller::sizeHint() const {
    return {70 * fontMetrics().averageCharWidth(), 12 * lineHeight_};
}

void TTextScroller::paintEvent(QPaintEvent* event) {
    // The flag has to be set before `Refill`, as `WrapWidth` depends on it.
    if (!std::exchange(painted_, true))
        Refill(lines_.Joined());

    QPainter painter(viewport());
    // `WA_OpaquePaintEvent` tells Qt not to erase the ground, so the whole exposed area must be
    // filled here, also below the last line.
    painter.fillRect(event->rect(), colours::White);
    const int first = LineAt(event->rect().top());
    const int last = std::min(LineAt(event->rect().bottom()), lines_.Count() - 1);
    if (first > last)
        return;

    painter.setFont(font());
    painter.setLayoutDirection(Qt::LeftToRight);
    TLinePainter linePainter(painter, lines_, showIcons_);
    linePainter.Seek(first);
    for (int i = first; i <= last; ++i)
        linePainter.DrawNext(AreaOf(i, i), selection_ && selection_->From() <= i && i <= selection_->To());
}

void TTextScroller::resizeEvent(QResizeEvent*) {
    // This also runs when the scroll bar comes or goes, which is no reason to leave the reader's place.
    if (std::exchange(laidOutSize_, size()) == size())
        return;
    if (autoWrap_ && painted_)
        Rewrap();
    ScrollToEnd();
}

void TTextScroller::mousePressEvent(QMouseEvent* event) {
    if (selectable_ && event->button() == Qt::LeftButton)
        SelectStart(event->pos().y());
}

void TTextScroller::mouseMoveEvent(QMouseEvent* event) {
    if (selection_)
        SelectExtend(event->pos().y());
}

void TTextScroller::mouseReleaseEvent(QMouseEvent* event) {
    if (selection_ && event->button() == Qt::LeftButton)
        SelectEnd();
}

/// The real width is known only at the first paint. Lines stay whole until then, and are wrapped there.
int TTextScroller::WrapWidth() const {
    // This is the width of the whole widget, not of the viewport, so a scroll bar that comes or
    // goes doesn't change the wrapping.
    return painted_ ? width() : std::numeric_limits<int>::max();
}

void TTextScroller::Refill(const StringList& texts) {
    lines_.Clear();
    for (const auto& text : texts)
        lines_.Add(text, WrapWidth());
    ScrollTo(ScrollPos());
}

void TTextScroller::ScheduleRefresh() {
    // A running timer is left alone, or a steady flow of lines would put the refresh off again and
    // again. If the last one was 12 ms ago, the next follows in 18.
    if (!refreshTimer_.isActive())
        refreshTimer_.start(static_cast<int>(std::max<qint64>(0, RefreshInterval - sinceRefresh_.elapsed())));
}

void TTextScroller::ScrollTo(int position) {
    refreshTimer_.stop();
    sinceRefresh_.start();
    // `position` already allows for the dropped lines, so callers must work it out before this
    // reset.
    droppedLines_ = 0;
    auto* bar = verticalScrollBar();
    bar->setSingleStep(lineHeight_);
    bar->setPageStep(viewport()->height());
    // The maximum comes before the value, because the bar cuts a value down to its present range.
    bar->setMaximum(LastScrollPos());
    bar->setValue(position);
    viewport()->update();
}

/// The scroll bar lags behind the lines. This is where it will stand: at the end if it is there now,
/// and otherwise at the same text.
int TTextScroller::ScrollPos() const {
    const auto* bar = verticalScrollBar();
    if (bar->value() == bar->maximum())
        return LastScrollPos();
    // With lines of 16 pixels, a bar at 480 and 5 lines dropped from the front, the same text now
    // stands at 400.
    return std::max(0, bar->value() - droppedLines_ * lineHeight_);
}

int TTextScroller::LastScrollPos() const {
    return std::max(0, lines_.Count() * lineHeight_ - viewport()->height());
}

int TTextScroller::LineAt(int y) const {
    return (ScrollPos() + y) / lineHeight_;
}

QRect TTextScroller::AreaOf(int from, int to) const {
    return {0, from * lineHeight_ - ScrollPos(), viewport()->width(), (to - from + 1) * lineHeight_};
}

void TTextScroller::SelectStart(int y) {
    if (lines_.Count() == 0)
        return;
    // A press below the last line gives an index past the end, which is kept; `CopySelection`
    // checks for it. A click without a drag selects one line.
    selection_ = {LineAt(y), LineAt(y)};
    viewport()->update();
}

void TTextScroller::SelectExtend(int y) {
    const int end = std::max(0, std::min(LineAt(y), lines_.Count() - 1));
    const int old = std::exchange(selection_->End, end);
    // Only lines between the old and the new end can change their state, so only these are
    // repainted.
    if (end != old)
        viewport()->update(AreaOf(std::min(end, old), std::max(end, old)));
}

void TTextScroller::SelectEnd() {
    CopySelection();
    selection_.reset();
    viewport()->update();
}

void TTextScroller::CopySelection() const {
    const int from = selection_->From();
    const int to = selection_->To();
    // The store may have shrunk since the press, for instance through `Clear`, so the range is
    // checked before it is read.
    if (from >= 0 && to < lines_.Count())
        QGuiApplication::clipboard()->setText(ToQString(lines_.PlainText(from, to)));
}

} // namespace talvo
