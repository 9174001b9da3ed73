// What server and conversation windows need from the frame that holds them.
#pragma once

class QWidget;

namespace talvo {

class TFrameWindow;

class TWindowHost {
public:
    virtual ~TWindowHost() = default;

    /// The frame itself: the parent of dialogs and of windows that float above it.
    virtual QWidget* Frame() = 0;

    enum class Opening { Active, Behind, Minimized };

    /// Takes over `window`, shows it in a sub-window of its `DefaultSize` and gives it a tab.
    virtual void AddWindow(TFrameWindow& window, Opening opening) = 0;
    /// Takes `window` and its tab away and retires it. May be called from inside its close event.
    virtual void RemoveWindow(TFrameWindow& window) = 0;
    /// Makes `window` a window of its own above the frame, or puts it back where it was.
    virtual void SetKeepOnTop(TFrameWindow& window, bool onTop) = 0;

    /// The window of the selected tab; null when there is no tab.
    virtual QWidget* SelectedTabWindow() = 0;
    virtual void Tile() = 0;
};

} // namespace talvo
