/*
 * Cuts each added text into display lines that fit the view and drops the oldest ones beyond the
 * limit. The first piece keeps the control code that leads the text, and each later one gets the
 * continuation mark in its place, by which the pieces can be told apart and joined again. Lines
 * are measured when they are added and are not wrapped anew for another font or width.
 */
#include "view/line_store.h"

#include "base/line_kind.h"
#include "base/utf8.h"

#include <algorithm>

namespace talvo {
namespace {

constexpr int Margin = 40;
constexpr int MarginWithKind = 80;
constexpr std::size_t LongestLine = 255;
constexpr char BoldCode = static_cast<char>(AttributeCode::Bold);

QFont BoldOf(QFont font) {
    font.setBold(true);
    return font;
}

/// Takes the control code that leads `text`; empty when there is none.
std::string_view TakeKind(std::string_view& text) {
    const auto kind = text.substr(0, !text.empty() && IsControlCode(text.front()) ? 1 : 0);
    text.remove_prefix(kind.size());
    return kind;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto byte = static_cast<unsigned char>(text.front());
    if (byte >= 0x80)
        return NextCharacter(text);
    text.remove_prefix(1);
    return byte;
}

bool EndsBold(std::string_view piece, bool startsBold) {
    const auto codes = std::count(piece.begin(), piece.end(), BoldCode);
    return codes == 0 ? startsBold : codes % 2 == 1;
}

} // namespace

TLineStore::TLineStore(const QFont& font) : widths_(font), boldWidths_(BoldOf(font)) {}

void TLineStore::SetFont(const QFont& font) {
    widths_ = TCharWidths(font);
    boldWidths_ = TCharWidths(BoldOf(font));
}

int TLineStore::Add(std::string_view text, int viewWidth) {
    constexpr std::string_view continuation(&ContinuationMark, 1);
    auto kind = TakeKind(text);
    // Blanks at the end would otherwise make continuations that show nothing. The loop runs at
    // least once, so an empty text still adds a line.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    bool bold = false;
    int dropped = 0;
    do {
        const int margin = kind.empty() || kind == continuation ? Margin : MarginWithKind;
        // Counted in bytes, and the leading code is one of them, so a stored line has at most 255.
        const auto limit = LongestLine - kind.size();
        const auto piece = text.substr(0, PieceLength(text, limit, viewWidth - margin, bold));
        lines_.emplace_back(kind).append(piece);
        if (Count() > MaxLines) {
            lines_.pop_front();
            ++dropped;
        }
        // The first piece hands no bold on, just as the painter starts the first continuation
        // without attributes.
        bold = kind == continuation && EndsBold(piece, bold);
        kind = continuation;
        text.remove_prefix(piece.size());
    } while (!text.empty());
    return dropped;
}

/// A piece ends after its last whole word when it holds two or more, and is otherwise filled up by
/// characters. It always takes one character, so that wrapping ends in the narrowest view.
std::size_t TLineStore::PieceLength(std::string_view text, std::size_t limit, int available, bool bold) {
    float width = 0;
    int words = 0;
    int boldCodes = 0;
    std::size_t wordEnd = 0;
    for (auto rest = text; !rest.empty();) {
        const std::size_t start = text.size() - rest.size();
        const char32_t character = TakeCharacter(rest);
        // The first blank after a word ends it, so a run of blanks counts once. The blank itself
        // stays in the text and leads the next piece, which lets `Joined` restore it.
        if (character == ' ' && start > 0 && text[start - 1] != ' ') {
            wordEnd = start;
            ++words;
        } else if (character == BoldCode) {
            bold = ++boldCodes % 2 == 1;
        }
        width += (bold ? boldWidths_ : widths_).Of(character);
        // The character that reaches the edge is left for the next piece whole, so no UTF-8
        // sequence is split. If "aaa bbb ccc" overflows within "ccc", two words are complete and
        // the piece is "aaa bbb"; in "aaa bbbbbb" just one is, and the cut falls within the
        // second.
        if (start > 0 && (width >= available || text.size() - rest.size() > limit))
            return words >= 2 ? wordEnd : start;
    }
    return text.size();
}

bool TLineStore::IsContinuation(int index) const {
    return lines_[index].starts_with(ContinuationMark);
}

StringList TLineStore::Joined() const {
    StringList texts;
    for (int i = 0; i < Count(); ++i) {
        // Once the start of a text has been dropped, the first line can be a continuation. It then
        // stands as a text of its own and keeps its mark.
        if (i > 0 && IsContinuation(i))
            texts.back().append(lines_[i], 1);
        else
            texts.push_back(lines_[i]);
    }
    return texts;
}

std::string TLineStore::PlainText(int from, int to) const {
    std::string text;
    for (int i = from; i <= to; ++i) {
        std::string_view line = lines_[i];
        TakeKind(line);
        text.append(line).append("\r\n");
    }
    std::erase(text, HighlightMark);
    // Takes off the last line break, and with it any empty lines at the end. When nothing else is
    // left, the search fails and the sum wraps to 0, which empties the text.
    text.erase(text.find_last_not_of("\r\n") + 1);
    return text;
}

} // namespace talvo
