/*
 * Gives a frameless tool window its own caption, with buttons to close it and to roll it up, above
 * a body that derived classes fill. One event filter watches the caption, the close button and its
 * menu, and passes mouse events on to the drag or to the test for a double click. A drag moves a
 * hollow outline, and the window follows when the button is released. dragStart_ is set during
 * such a drag and savedHeight_ while the window is rolled up, so both double as flags.
 */
#include "tools/caption_bar_tool_window.h"

#include "tools/glyph_button.h"
#include "view/attributed_text.h"
#include "view/controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace talvo {
namespace {

constexpr int CaptionHeight = 17;
constexpr QSize CaptionButtonSize(15, 15);
constexpr int RolledUpBorder = 5;
constexpr QPoint CloseMenuOffset(5, 4);

/// A dotted frame above every window. It is hollow by its mask, so it needs no compositor.
class TDragOutline : public QWidget {
public:
    explicit TDragOutline(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::WindowTransparentForInput) {
        setObjectName("DragOutline");
    }

protected:
    // The hole starts 2 pixels inside each edge: a 200 x 100 outline gets one of 196 x 96.
    void resizeEvent(QResizeEvent*) override { setMask(QRegion(rect()) - rect().adjusted(2, 2, -2, -2)); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The pattern leaves gaps where this white shows through, so the frame stands out on dark
        // and light backgrounds alike.
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(rect(), Qt::Dense4Pattern);
    }
};

} // namespace

CaptionBarToolWindow::CaptionBarToolWindow(const char* name, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), body_(new QWidget) {
    setObjectName(name);
    setWindowTitle(title);
    BuildCaptionPanel(title);

    closeMenu_ = Named<QMenu>("CloseMenu", this);
    closeMenu_->installEventFilter(this);
    AddMenuItem(closeMenu_, "CloseMenuItem", "&Close", [this] { close(); });

    auto* formArea = Named<QFrame>("FormArea");
    formArea->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    auto* column = new QVBoxLayout(formArea);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(captionPanel_);
    column->addWidget(body_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(formArea);
}

void CaptionBarToolWindow::BuildCaptionPanel(const QString& title) {
    QPalette colours;
    colours.setColor(QPalette::Window, colours::Navy);
    colours.setColor(QPalette::WindowText, colours::White);
    captionPanel_ = Named<QWidget>("CaptionPanel");
    captionPanel_->setPalette(colours);
    captionPanel_->setAutoFillBackground(true);
    captionPanel_->setFixedHeight(std::max(CaptionHeight, fontMetrics().height() + 2));
    captionPanel_->installEventFilter(this);

    // The label ignores mouse events, which then go to the caption panel, so a drag can start on
    // the title.
    auto* label = MakeLabel("CaptionLabel", title);
    label->setAlignment(Qt::AlignCenter);

    const auto makeButton = [this](const char* name, Glyph glyph, const char* hint, auto onClick) {
        auto* button = Named<TGlyphButton>(name, glyph, hint, CaptionButtonSize);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, onClick);
        return button;
    };
    closeButton_ = makeButton("CloseButton", Glyph::Close, "Close", &CaptionBarToolWindow::CloseButtonClick);
    closeButton_->installEventFilter(this);

    auto* row = new QHBoxLayout(captionPanel_);
    row->setContentsMargins(1, 0, 1, 0);
    row->addWidget(closeButton_);
    row->addWidget(label, 1);
    row->addWidget(
        makeButton("RollButton", Glyph::Roll, "Roll up or down", &CaptionBarToolWindow::RollButtonClick));
}

bool CaptionBarToolWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto mouse = [event] { return static_cast<const QMouseEvent*>(event); };
    const bool onCaption = watched == captionPanel_;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of a second quick press, so a drag begun right after a click works
    // too.
    case QEvent::MouseButtonDblClick:
        if (onCaption)
            return CaptionPanelMouseDown(*mouse());
        if (!CompletesCloseDoubleClick(*mouse()))
            return false;
        closeMenu_->close();
        close();
        return true;
    case QEvent::MouseMove:
        return onCaption && CaptionPanelMouseMove(*mouse());
    case QEvent::MouseButtonRelease:
        return onCaption && CaptionPanelMouseUp(*mouse());
    default:
        return false;
    }
}

// The move itself sets WA_Moved, so a window that is shown again stays where it was last put.
void CaptionBarToolWindow::showEvent(QShowEvent*) {
    // A window manager leaves a frameless window in the corner of the screen, on top of the menus.
    if (!testAttribute(Qt::WA_Moved) && parentWidget())
        move(parentWidget()->mapToGlobal(parentWidget()->rect().center()) - rect().center());
}

void CaptionBarToolWindow::hideEvent(QHideEvent*) {
    // A window hidden in the middle of a drag must not leave its outline on the screen.
    EndDrag();
}

bool CaptionBarToolWindow::CaptionPanelMouseDown(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return false;
    // There a window cannot place itself.
    if (QApplication::platformName().startsWith("wayland"))
        return windowHandle()->startSystemMove();

    dragStart_ = event.globalPosition().toPoint();
    if (!outline_)
        outline_ = new TDragOutline(this);
    outline_->setGeometry(DragOutline(event));
    outline_->show();
    return true;
}

bool CaptionBarToolWindow::CaptionPanelMouseMove(const QMouseEvent& event) {
    if (dragStart_)
        outline_->setGeometry(DragOutline(event));
    return dragStart_.has_value();
}

bool CaptionBarToolWindow::CaptionPanelMouseUp(const QMouseEvent& event) {
    if (!dragStart_ || event.button() != Qt::LeftButton)
        return false;
    // The move comes before EndDrag, which clears the start point that DragOutline needs.
    move(DragOutline(event).topLeft());
    EndDrag();
    return true;
}

// Needs dragStart_. The window stays put until the release, so the offset is measured from its
// first place: pressed at (100, 100) and now at (130, 90), a window at (50, 60) has its outline at
// (80, 50).
QRect CaptionBarToolWindow::DragOutline(const QMouseEvent& event) const {
    return frameGeometry().translated(event.globalPosition().toPoint() - *dragStart_);
}

void CaptionBarToolWindow::EndDrag() {
    // A drag that has begun has also made the outline, so the pointer is not null here.
    if (std::exchange(dragStart_, std::nullopt))
        outline_->hide();
}

// A window 200 pixels high with a 17 pixel caption shrinks to 22 and later returns to 200.
void CaptionBarToolWindow::RollButtonClick() {
    if (savedHeight_) {
        setFixedHeight(*savedHeight_);
        savedHeight_.reset();
    } else {
        savedHeight_ = height();
        setFixedSize(width(), captionPanel_->height() + RolledUpBorder);
    }
    body_->setVisible(!savedHeight_);
}

void CaptionBarToolWindow::CloseButtonClick() {
    if (savedHeight_) {
        close();
        return;
    }
    // Started before the menu opens, so that the second click, which the menu receives, can be
    // timed.
    sinceCloseClick_.start();
    closeMenu_->popup(mapToGlobal(QPoint(closeButton_->x(), closeButton_->height()) + CloseMenuOffset));
}

/// The first click has opened the menu, which then receives the second as a click outside itself.
bool CaptionBarToolWindow::CompletesCloseDoubleClick(const QMouseEvent& event) const {
    const bool soon = closeMenu_->isVisible() && sinceCloseClick_.isValid() &&
                      sinceCloseClick_.elapsed() < QApplication::doubleClickInterval();
    // The event may have gone to the menu, so its screen position is what tells whether it hit the
    // close button.
    return event.button() == Qt::LeftButton && (soon || event.type() == QEvent::MouseButtonDblClick) &&
           closeButton_->rect().contains(closeButton_->mapFromGlobal(event.globalPosition().toPoint()));
}

} // namespace talvo
