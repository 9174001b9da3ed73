/*
 * Paints a maroon box with a white letter over the control codes, except tabs, in the visible part
 * of an editor. DrawCodeTags walks the text blocks from the one at the viewport's top left to the
 * one at its bottom right. CellOf finds the place of each code from the editor's own layout.
 */
#include "view/code_tags.h"

#include "base/line_kind.h"
#include "view/attributed_text.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace talvo {
namespace {

QChar LetterOf(AttributeCode code) {
    switch (code) {
    case AttributeCode::Bold:
        return 'B';
    case AttributeCode::Colour:
        return 'C';
    case AttributeCode::Italics:
        return 'I';
    case AttributeCode::Underline:
        return 'U';
    }
    return u'·';
}

/// Where the character at `index` of `block` stands in the viewport.
QRectF CellOf(const QPlainTextEdit& editor, const QTextBlock& block, int index) {
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + index);
    const auto line = block.layout()->lineForTextPosition(index);
    QRectF cell = editor.cursorRect(cursor);
    // cursorRect is only as wide as the text cursor, so the width comes from the layout: positions
    // at 40 and 48 give a cell 8 wide.
    cell.setWidth(line.isValid() ? line.cursorToX(index + 1) - line.cursorToX(index) : 0);
    return cell;
}

} // namespace

void DrawCodeTags(QPlainTextEdit& editor) {
    QPainter painter(editor.viewport());
    QFont font = editor.font();
    // Three quarters of the editor's size, so 16 pixels give 12. The lower bound is there because
    // setPixelSize needs a value above zero.
    font.setPixelSize(std::max(1, editor.fontInfo().pixelSize() * 3 / 4));
    painter.setFont(font);
    painter.setPen(colours::White);

    const auto view = editor.viewport()->rect();
    const auto last = editor.cursorForPosition(view.bottomRight()).blockNumber();
    auto block = editor.cursorForPosition(view.topLeft()).block();
    for (; block.isValid() && block.blockNumber() <= last; block = block.next()) {
        const auto text = block.text();
        for (int i = 0; i < text.size(); ++i) {
            if (text[i].unicode() >= ControlCodeCount || text[i] == '\t')
                continue;
            auto cell = CellOf(editor, block, i);
            // Keeps the text cursor visible when it stands right before the code.
            if (editor.textCursor().position() == block.position() + i)
                cell.setLeft(cell.left() + editor.cursorWidth());
            painter.fillRect(cell, colours::Maroon);
            painter.drawText(cell, Qt::AlignCenter, LetterOf(AttributeCode{text[i].toLatin1()}));
        }
    }
}

} // namespace talvo
