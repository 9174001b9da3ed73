/*
 * Edits raw byte lines as text and keeps the bytes of those that the user leaves alone. Remember
 * maps the shown form of a line to its original, and Lines gives that original back for a line
 * that still reads the same, while edited lines are converted from their text.
 */
#include "tools/editors/memo.h"

#include "view/code_tags.h"
#include "view/qt_text.h"

#include <QFontDatabase>

namespace talvo {
namespace {

/// The characters at which the edit would break a line in two.
constexpr char16_t LineBreakers[] = {u'\n', u'\r', 0x2028, 0x2029, 0xFDD0, 0xFDD1};

} // namespace

TMemo::TMemo() {
    setLineWrapMode(NoWrap);
    setTabChangesFocus(true);
    auto fixed = font();
    fixed.setFamilies(QFontDatabase::systemFont(QFontDatabase::FixedFont).families());
    setFont(fixed);
}

void TMemo::SetLines(const StringList& lines) {
    originals_.clear();
    QString text;
    for (const auto& line : lines)
        text += Remember(line) + '\n';
    setPlainText(text);
}

void TMemo::AddLine(std::string_view line) {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    // The last line may lack its line end, and the new entry must not be glued to it.
    if (!end.atBlockStart())
        end.insertBlock();
    end.insertText(Remember(line) + '\n');
}

StringList TMemo::Lines() const {
    // The plain text would have lost its no-break spaces. Shift+Enter types a line separator.
    auto text = document()->toRawText().replace(QChar::LineSeparator, QChar::ParagraphSeparator);
    auto shownLines = text.split(QChar::ParagraphSeparator);
    // SetLines ends the last line too, so two lines split into three pieces, of which the empty
    // last one is dropped.
    if (shownLines.back().isEmpty())
        shownLines.pop_back();

    auto unused = originals_;
    StringList lines;
    for (const auto& shown : shownLines) {
        const auto original = unused.lower_bound(shown);
        const bool unchanged = original != unused.end() && original->first == shown;
        // An original is taken out once used, so it stands for one line only.
        lines.push_back(unchanged ? std::move(unused.extract(original).mapped()) : ToBytes(shown));
    }
    return lines;
}

void TMemo::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    DrawCodeTags(*this);
}

QString TMemo::Remember(std::string_view line) {
    auto shown = ToQString(line);
    for (const QChar breaker : LineBreakers)
        shown.replace(breaker, QChar::ReplacementCharacter);
    originals_.emplace(shown, line);
    return shown;
}

} // namespace talvo
