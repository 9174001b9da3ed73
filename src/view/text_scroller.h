// The scrolling text view that the server, conversation, finger and ident windows print into.
#pragma once

#include "view/line_store.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace talvo {

/// Dragging with the left button selects lines and copies them. A resize scrolls to the end.
/// The host adds its menu with `AttachPopupMenu`.
class TTextScroller : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// Its object name is `TextScroller1`.
    explicit TTextScroller(QWidget* parent = nullptr);

    /// Adds one logical line of any length, whose first character is as a rule a `LineKind`.
    void AddLine(std::string_view text);
    void Clear();
    void Rewrap();

    void SetFont(const QFont& font);
    void SetShowIcons(bool show);
    /// Whether a resize re-wraps the text; off at first.
    void SetAutoWrap(bool wrap) { autoWrap_ = wrap; }
    /// Whether the mouse selects; on at first.
    void SetSelectable(bool selectable) { selectable_ = selectable; }

    void ScrollToEnd();
    void PageUp();
    void PageDown();

    int LineHeight() const { return lineHeight_; }

    /// The display lines, oldest first, with their kinds and continuation marks.
    StringList Lines() const;
    /// The same with the wrapping undone.
    StringList JoinedLines() const { return lines_.Joined(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Selection {
        int Anchor;
        int End;

        int From() const { return std::min(Anchor, End); }
        int To() const { return std::max(Anchor, End); }
    };

    int WrapWidth() const;
    void Refill(const StringList& texts);
    void ScheduleRefresh();
    void ScrollTo(int position);
    int ScrollPos() const;
    int LastScrollPos() const;
    int LineAt(int y) const;
    QRect AreaOf(int from, int to) const;
    void SelectStart(int y);
    void SelectExtend(int y);
    void SelectEnd();
    void CopySelection() const;

    TLineStore lines_;
    int lineHeight_ = 1;
    int droppedLines_ = 0; ///< since the scroll bar was last set
    std::optional<Selection> selection_;
    QTimer refreshTimer_;
    QElapsedTimer sinceRefresh_;
    QSize laidOutSize_;
    bool painted_ = false;
    bool showIcons_ = false;
    bool autoWrap_ = false;
    bool selectable_ = true;
};

} // namespace talvo
