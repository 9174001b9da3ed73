// The line at the foot of a server or conversation window that the user types into.
#pragma once

#include "base/line_kind.h"
#include "view/input_history.h"

#include <QPlainTextEdit>

namespace talvo {

/// "F1" to "F12", after "A", "C" and "S" for Alt, Ctrl and Shift.
std::string KeyAliasName(int key, Qt::KeyboardModifiers modifiers);

/// Whose `CmdLineEditMenu` the line has. Only a conversation offers italics and the multi-line editor.
enum class InputMenu { Server, Conversation };

/// Control codes are ordinary characters of the text, and show as small lettered tags.
/// The line sets its own height, and follows `setFont`.
class TInputLine : public QPlainTextEdit {
    Q_OBJECT

public:
    /// Its object name is `CmdLineEdit`.
    explicit TInputLine(InputMenu menu, QWidget* parent = nullptr);

    std::string Text() const;
    void SetText(std::string_view text);

    /// Puts the code around the selection, or at the caret when there is none.
    void InsertAttribute(AttributeCode code);

    /// Remembers a line for Up and Down, which then start afresh.
    void AddInputHistory(std::string_view line);

    /// `adjustment` is added to the one-line height, in pixels; 4 at first.
    void AdjustEditHeight(int adjustment);

    void SetMultiLine(bool multiLine);
    bool IsMultiLine() const { return lineWrapMode() != NoWrap; }

signals:
    /// Once for each non-empty line on Enter, after the input line was emptied.
    void LineEntered(const std::string& line);
    void FunctionKeyPressed(const std::string& keyAliasName);
    void PageUpPressed();
    void PageDownPressed();
    void MultiLineChanged(bool multiLine);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildMenu(InputMenu menu);
    QAction* AddAttributeItem(const char* name, Qt::Key key, AttributeCode code);
    QAction* MenuItemFor(const QKeyEvent& event) const;
    void EnterLines();
    void Recall(const std::optional<std::string>& entry, QKeyEvent* event);
    void UpdateHeight();

    TInputHistory history_;
    QMenu* menu_;
    QAction* boldItem_ = nullptr;
    QAction* underlinedItem_ = nullptr;
    int heightAdjustment_ = 4;
};

} // namespace talvo
