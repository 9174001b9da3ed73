// Keeps track of the frame's windows: where each one is, its tab, and which one is active.
#pragma once

#include "windows/frame_window.h"
#include "windows/window_host.h"

#include <QPointer>

#include <vector>

namespace talvo {

class TClientArea;
class TWindowTabs;

class TWindowRegistry : public QObject, public TWindowHost {
    Q_OBJECT

public:
    TWindowRegistry(QWidget& frame, TClientArea& area, TWindowTabs& tabs);
    /// Deletes the windows that are still open.
    ~TWindowRegistry() override;

    QWidget* Frame() override { return &frame_; }
    void AddWindow(TFrameWindow& window, Opening opening) override;
    void RemoveWindow(TFrameWindow& window) override;
    void SetKeepOnTop(TFrameWindow& window, bool onTop) override;
    QWidget* SelectedTabWindow() override;
    void Tile() override;

    /// For a tool that has a window of its own.
    void AddToolTab(QWidget& form);
    void RemoveToolTab(QWidget& form);

    void BringToFront(QWidget* form);

    /// A snapshot: the windows kept on top, then the MDI children, each in the order of their coming.
    template <typename Window = TFrameWindow>
    std::vector<Window*> Windows() const {
        std::vector<Window*> found;
        const auto collect = [&found](TFrameWindow* window) {
            if (auto* wanted = qobject_cast<Window*>(window))
                found.push_back(wanted);
        };
        for (const auto& floating : floatingWindows_)
            collect(floating.Window);
        for (auto* child : mdiChildren_)
            collect(child);
        return found;
    }

    const std::vector<TFrameWindow*>& MdiChildren() const { return mdiChildren_; }

signals:
    /// The active MDI child may be another one now, or there may be none.
    void ActiveMdiChildChanged();

private:
    struct TFloatingWindow {
        TFrameWindow* Window;
        QRect SavedBounds; ///< in the client area
    };

    bool eventFilter(QObject* watched, QEvent* event) override;

    void Float(TFrameWindow& window);
    void Dock(TFrameWindow& window);
    void FollowClientArea();
    void SetActiveForm(QWidget* form);

    QWidget& frame_;
    TClientArea& area_;
    TWindowTabs& tabs_;
    std::vector<TFrameWindow*> mdiChildren_;
    std::vector<TFloatingWindow> floatingWindows_;
    QPointer<QWidget> activeForm_;
};

} // namespace talvo
