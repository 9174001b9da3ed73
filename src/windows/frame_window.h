// What server and conversation windows have in common: text, an input line, a tab and a way to close.
#pragma once

#include <QTimer>
#include <QWidget>

#include <string>

class QMenu;

namespace talvo {

class TInputLine;
class TServerWindow;
class TTextScroller;
enum class InputMenu;
struct TSettings;

/// Sets its own title and icon, and passes the focus on to its input line.
class TFrameWindow : public QWidget {
    Q_OBJECT

public:
    /// The window itself, or the one of the connection that it belongs to.
    virtual TServerWindow& Server() = 0;

    /// For the frame's menu bar, while the window is the active one.
    virtual QList<QMenu*> MergedMenus() const = 0;

    /// The size of its sub-window in a frame that has `area` for its windows.
    virtual QSize DefaultSize(QSize area) const = 0;

    /// Closes the window, which ends in `TWindowHost::RemoveWindow`, unless it refuses. A close event
    /// does the same.
    virtual bool RequestClose() = 0;

    const std::string& TabText() const { return tabText_; }
    /// Whether something arrived that the user has not seen.
    bool HasActivity() const { return hasActivity_; }

    /// The frame calls this when the window becomes, or stops being, the active one among the program's
    /// windows. Another program coming to the front changes nothing.
    void SetActive(bool active);
    bool IsActive() const { return active_; }

signals:
    /// `TabText` or `HasActivity` is new.
    void TabChanged();

protected:
    /// Around and between the parts of a window, in pixels.
    static constexpr int Margin = 3;

    /// Makes the text view and the input line, for the derived class to lay out.
    explicit TFrameWindow(InputMenu inputMenu);

    TTextScroller& TextScroller() const { return *textScroller_; }
    TInputLine& CmdLineEdit() const { return *cmdLineEdit_; }
    void ApplyTextOptions(const TSettings& settings, const QFont& font);

    /// What has the title bar: the sub-window around this one, or this one while it floats.
    QWidget& Shell();

    /// Marks the tab, unless this is the active window.
    void NoteActivity() {
        if (!hasActivity_ && !active_)
            SetActivity(true);
    }

    /// Calls `UpdateCaption` once, when the event loop next turns.
    void ScheduleCaption();
    virtual void UpdateCaption() = 0;
    void SetCaption(std::string_view caption, std::string_view tabText);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void LookAt();
    void SetActivity(bool hasActivity);

    TTextScroller* textScroller_;
    TInputLine* cmdLineEdit_;
    std::string tabText_;
    QTimer captionTimer_;
    bool active_ = false;
    bool hasActivity_ = false;
};

} // namespace talvo
