// The base of the small tool windows that draw their own title bar.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <optional>

class QMenu;

namespace talvo {

/// Floats above its parent. It is moved by its caption and rolled up to it; closing only hides it.
class CaptionBarToolWindow : public QWidget {
    Q_OBJECT

protected:
    CaptionBarToolWindow(const char* name, const QString& title, QWidget* parent);

    /// The area below the caption, for the window's own layout.
    QWidget* Body() const { return body_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildCaptionPanel(const QString& title);

    bool CaptionPanelMouseDown(const QMouseEvent& event);
    bool CaptionPanelMouseMove(const QMouseEvent& event);
    bool CaptionPanelMouseUp(const QMouseEvent& event);
    QRect DragOutline(const QMouseEvent& event) const;
    void EndDrag();

    void RollButtonClick();
    void CloseButtonClick();
    bool CompletesCloseDoubleClick(const QMouseEvent& event) const;

    QWidget* body_;
    QWidget* captionPanel_ = nullptr;
    QWidget* closeButton_ = nullptr;
    QMenu* closeMenu_ = nullptr;
    QWidget* outline_ = nullptr;
    std::optional<QPoint> dragStart_; ///< on the screen
    std::optional<int> savedHeight_;  ///< while rolled up
    QElapsedTimer sinceCloseClick_;
};

} // namespace talvo
