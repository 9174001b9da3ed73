/*
 * Restyles a loaded help page in place. `StylePage` first walks the text blocks, those in table
 * cells included, and gives each its margins by kind, its anchor if it is a heading, and its code
 * font; then it frames the tables. The tints are worked out from the palette at that moment, so a
 * change of theme shows only after the page is styled again.
 */
#include "tools/help/page_style.h"

#include <QFontDatabase>
#include <QPalette>
#include <QTextBlock>
#include <QTextTable>

namespace talvo {
namespace {

constexpr int PageMargin = 18;
constexpr int HeadingGap = 20;
constexpr int ParagraphGap = 9;
constexpr int ListItemGap = 4;
constexpr int CellPadding = 5;
constexpr int ExampleIndent = 16;

/// A trace of the text colour, which suits light and dark themes alike.
QColor Tint(const QPalette& palette, int alpha) {
    auto colour = palette.color(QPalette::Text);
    colour.setAlpha(alpha);
    return colour;
}

// `start` is a position in the document, not in the block. Merging touches only the properties set
// in `format`, so bold text and links in the range stay as they are.
void MergeCharFormat(const QTextBlock& block, int start, int length, const QTextCharFormat& format) {
    QTextCursor cursor(block);
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

// Each line of an example is a block of its own, marked by this property. The validity test covers
// `next()` of the last block.
bool IsExample(const QTextBlock& block) {
    return block.isValid() && block.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage);
}

void MakeAnchor(const QTextBlock& heading) {
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorNames({heading.text().toLower().replace(' ', '-')});
    // A block's length counts its closing separator, which is left out: "Script words" has length
    // 13, and 12 characters become the anchor.
    MergeCharFormat(heading, heading.position(), heading.length() - 1, anchor);
}

/// Commands are set in the size of the text around them, not in that of the desktop's terminal font.
void StyleCode(const QTextBlock& block) {
    QTextCharFormat code;
    code.setFontFamilies(QFontDatabase::systemFont(QFontDatabase::FixedFont).families());
    code.setFontPointSize(block.document()->defaultFont().pointSizeF());
    // The list of ranges is a copy, so merging formats does not disturb the loop. Its starts count
    // from the block, hence the added position.
    for (const auto& range : block.textFormats()) {
        // In running text, a font family of its own is what tells inline code from the words
        // around it.
        if (IsExample(block) || range.format.hasProperty(QTextFormat::FontFamilies))
            MergeCharFormat(block, block.position() + range.start, range.length, code);
    }
}

void StyleBlock(const QTextBlock& block, const QPalette& palette) {
    QTextCursor cursor(block);
    auto format = block.blockFormat();
    format.setTopMargin(0);
    format.setBottomMargin(ParagraphGap);
    if (format.headingLevel() > 0) {
        format.setTopMargin(HeadingGap);
        MakeAnchor(block);
    } else if (IsExample(block)) {
        format.setBackground(Tint(palette, 16));
        format.setLeftMargin(ExampleIndent);
        // Long example lines wrap instead of making the page scroll sideways.
        format.setNonBreakableLines(false);
        // Only the last line keeps the gap, so three lines get bottom margins of 0, 0 and 9 and
        // read as one box.
        if (IsExample(block.next()))
            format.setBottomMargin(0);
    } else if (cursor.currentTable()) {
        format.setBottomMargin(0);
    } else if (block.textList() && block.next().textList()) {
        // The last item has no list block after it and keeps the paragraph gap: three items get 4,
        // 4 and 9.
        format.setBottomMargin(ListItemGap);
    }
    cursor.setBlockFormat(format);
    StyleCode(block);
}

void StyleTable(QTextTable& table, const QPalette& palette) {
    auto format = table.format();
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setBorder(1);
    format.setBorderCollapse(true);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(palette.color(QPalette::Mid));
    format.setCellSpacing(0);
    format.setCellPadding(CellPadding);
    format.setTopMargin(ParagraphGap);
    format.setBottomMargin(ParagraphGap);
    table.setFormat(format);

    // The first row of a Markdown table is its heading.
    for (int column = 0; column < table.columns(); ++column) {
        auto heading = table.cellAt(0, column);
        auto cellFormat = heading.format();
        cellFormat.setBackground(Tint(palette, 24));
        heading.setFormat(cellFormat);
    }
}

} // namespace

void StylePage(QTextDocument& page, const QPalette& palette) {
    QTextCursor edit(&page);
    // One edit block around all changes spares the document a new layout after each of them.
    edit.beginEditBlock();
    page.setDocumentMargin(PageMargin);
    for (auto block = page.begin(); block.isValid(); block = block.next())
        StyleBlock(block, palette);
    for (auto* frame : page.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            StyleTable(*table, palette);
    }
    edit.endEditBlock();
}

} // namespace talvo
