/*
 * Turns a plain text editor into a command line: Enter empties it and sends its lines out as
 * signals, and Up and Down replace its text from the history. Each key press is first compared
 * with the shortcuts of the context menu, then with the line's own keys, and what is left goes to
 * the editor. The wrap mode alone says whether the line is multi-line. The height is worked out
 * anew whenever that mode, the font or the adjustment changes.
 */
#include "view/input_line.h"

#include "base/tokens.h"
#include "view/code_tags.h"
#include "view/controls.h"
#include "view/qt_text.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

namespace talvo {
namespace {

constexpr int BorderHeight = 1;
constexpr int MultiLineHeight = 67;
constexpr int LargestAdjustment = 1000;
constexpr int TextMargin = 2;

} // namespace

// The letters have a fixed order, whatever order the keys were pressed in: Alt, Shift and F3 give
// "ASF3". The number comes from the distance to `Key_F1`, so `key` must be a function key.
std::string KeyAliasName(int key, Qt::KeyboardModifiers modifiers) {
    return Concat(modifiers & Qt::AltModifier ? "A" : "", modifiers & Qt::ControlModifier ? "C" : "",
                  modifiers & Qt::ShiftModifier ? "S" : "", 'F', key - Qt::Key_F1 + 1);
}

TInputLine::TInputLine(InputMenu menu, QWidget* parent)
    : QPlainTextEdit(parent), menu_(Named<QMenu>("CmdLineEditMenu", this)) {
    setObjectName("CmdLineEdit");
    setTabChangesFocus(true);
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setBackgroundRole(QPalette::Base); // shows above and below the viewport
    setAutoFillBackground(true);
    document()->setDocumentMargin(TextMargin);
    BuildMenu(menu);
    UpdateHeight();
}

// The document parts its lines with U+2029, which has to become a newline before `EnterLines` can
// split the text there.
std::string TInputLine::Text() const {
    // toPlainText would also turn no-break spaces into blanks.
    return ToBytes(document()->toRawText().replace(QChar::ParagraphSeparator, '\n'));
}

void TInputLine::SetText(std::string_view text) {
    setPlainText(ToQString(text));
    // `setPlainText` leaves the caret at the start, but a recalled line is to be continued at its
    // end.
    moveCursor(QTextCursor::End);
}

void TInputLine::InsertAttribute(AttributeCode code) {
    const QString mark(QChar::fromLatin1(static_cast<char>(code)));
    // The selection is read first because the insertion replaces it. With no selection a single
    // code goes in, and what is typed next follows it.
    const auto selection = textCursor().selectedText();
    insertPlainText(selection.isEmpty() ? mark : mark + selection + mark);
}

void TInputLine::AddInputHistory(std::string_view line) {
    history_.Add(line);
}

void TInputLine::AdjustEditHeight(int adjustment) {
    heightAdjustment_ = std::clamp(adjustment, -LargestAdjustment, LargestAdjustment);
    UpdateHeight();
}

void TInputLine::SetMultiLine(bool multiLine) {
    // This also ends the round trip with the menu item, which is set by `MultiLineChanged` and
    // itself calls this method.
    if (multiLine == IsMultiLine())
        return;
    setLineWrapMode(multiLine ? WidgetWidth : NoWrap);
    UpdateHeight();
    emit MultiLineChanged(multiLine);
}

bool TInputLine::event(QEvent* event) {
    // The line's own keys go to keyPressEvent, whatever shortcuts other windows of the frame have.
    if (event->type() == QEvent::ShortcutOverride && MenuItemFor(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::FontChange)
        UpdateHeight();
    return QPlainTextEdit::event(event);
}

void TInputLine::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Menu items come first, so a shortcut given to one of them wins over the keys below. Those
    // are compared without their modifiers: Shift with Enter also enters the line, and Up recalls
    // in the multi-line editor too.
    if (auto* item = MenuItemFor(*event))
        item->trigger();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        EnterLines();
    else if (key == Qt::Key_Up || key == Qt::Key_Down)
        Recall(key == Qt::Key_Up ? history_.Older() : history_.Newer(), event);
    else if (key == Qt::Key_PageUp)
        emit PageUpPressed();
    else if (key == Qt::Key_PageDown)
        emit PageDownPressed();
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        emit FunctionKeyPressed(KeyAliasName(key, event->modifiers()));
    else
        QPlainTextEdit::keyPressEvent(event);
}

void TInputLine::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
}

void TInputLine::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    // The tags are painted over the finished text, so the base class has to paint first.
    DrawCodeTags(*this);
}

void TInputLine::BuildMenu(InputMenu menu) {
    const auto addPasteItem = [this] { AddMenuItem(menu_, "Paste1", "Paste", [this] { paste(); }); };
    if (menu == InputMenu::Server) {
        addPasteItem();
    } else {
        auto* item = AddCheckItem(menu_, "MultiLineEditorInput1", "Multi-Line Editor",
                                  [this](bool checked) { SetMultiLine(checked); });
        // Keeps the check mark right when the mode is changed by a call and not from the menu.
        connect(this, &TInputLine::MultiLineChanged, item, &QAction::setChecked);
    }
    menu_->addSeparator();
    boldItem_ = AddAttributeItem("Bold", Qt::Key_B, AttributeCode::Bold);
    underlinedItem_ = AddAttributeItem("Underlined", Qt::Key_U, AttributeCode::Underline);
    if (menu == InputMenu::Conversation) {
        AddAttributeItem("Italics", Qt::Key_I, AttributeCode::Italics);
        menu_->addSeparator();
        addPasteItem();
        AddMenuItem(menu_, "Pageup1", "Page up", {});
    }
}

QAction* TInputLine::AddAttributeItem(const char* name, Qt::Key key, AttributeCode code) {
    auto* item = AddCheckItem(menu_, name, name, [this, code](bool) { InsertAttribute(code); });
    item->setShortcut(QKeyCombination(Qt::ControlModifier, key));
    // The item belongs to the menu and not to this widget, so Qt does not trigger it from here.
    // `event` claims the key and `keyPressEvent` triggers the item through `MenuItemFor`.
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setShortcutVisibleInContextMenu(true);
    return item;
}

QAction* TInputLine::MenuItemFor(const QKeyEvent& event) const {
    const QKeySequence pressed(event.keyCombination());
    // Separators and items without a shortcut have an empty sequence, which a key press that
    // yields an empty one would otherwise match.
    for (auto* item : menu_->actions())
        if (!pressed.isEmpty() && item->shortcut() == pressed)
            return item;
    return nullptr;
}

void TInputLine::EnterLines() {
    boldItem_->setChecked(false);
    underlinedItem_->setChecked(false);
    const auto text = Text();
    // Emptied before the signals go out, so that a receiver can put new text into the line without
    // losing it. `text` must outlive the loop, whose tokens are turned into strings one by one.
    clear();
    for (const auto line : Tokens(text, DelimiterSet("\r\n")))
        emit LineEntered(std::string(line));
}

/// With nothing to recall, the key moves the caret.
void TInputLine::Recall(const std::optional<std::string>& entry, QKeyEvent* event) {
    if (entry)
        SetText(*entry);
    else
        QPlainTextEdit::keyPressEvent(event);
}

void TInputLine::UpdateHeight() {
    const int systemHeight = QFontMetrics(QGuiApplication::font()).height();
    const int fontHeight = fontMetrics().height();
    // With both fonts 16 high and the adjustment at 4, this is 4 + 16 + 6 + 4 = 30. The smaller
    // font sets the padding, so a large font doesn't widen it further.
    const int oneLine =
        std::min(systemHeight, fontHeight) / 4 + fontHeight + 6 * BorderHeight + heightAdjustment_;
    const int lines = IsMultiLine() ? 2 : 1;
    const int unclipped = lines * fontHeight + 2 * (frameWidth() + TextMargin) + 1;
    // The text's own need is the lower bound, so even a strongly negative adjustment cannot cut
    // the characters. In the example a frame of 1 needs 16 + 6 + 1 = 23, which leaves a spare of
    // 7: 4 above and 3 below.
    const int height = std::max(IsMultiLine() ? MultiLineHeight : oneLine, unclipped);
    setFixedHeight(height);

    // A single line stands in the middle, and no part of a pasted neighbour shows beside it.
    const int spare = IsMultiLine() ? 0 : height - unclipped;
    setViewportMargins(0, (spare + 1) / 2, 0, spare / 2);
}

} // namespace talvo
