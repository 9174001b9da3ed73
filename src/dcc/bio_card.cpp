/*
 * Turns a card into two streamed objects, a memo with the text and an image with the photo, and
 * moves that form to and from files. Encoding and decoding keep the same order, memo first,
 * because the reader only goes forward. All reading of a card reports its flaws through
 * TComponentReader, so DecodeBioCard asks once, at the end, whether anything went wrong.
 * SaveBioCard decodes its own output before it writes, so the limits for reading also bind what
 * can be saved.
 */
#include "dcc/bio_card.h"

#include "base/file_names.h"
#include "base/utf8.h"
#include "dcc/component_stream.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <filesystem>

namespace talvo {
namespace {

constexpr std::int64_t LargestCard = 4 * 1024 * 1024;
constexpr std::size_t LongestText = 32 * 1024;

constexpr std::string_view MemoClass = "TMemo";
constexpr std::string_view LinesProperty = "Lines.Strings";
constexpr std::string_view ImageClass = "TImage";
constexpr std::string_view PictureProperty = "Picture.Data";
constexpr std::string_view BitmapClass = "TBitmap";

/// Takes as much of `line` as a short string holds, up to a blank where the line goes on.
std::string_view TakePiece(std::string_view& line) {
    auto piece = CutText(line, LongestShortString);
    // Of a 300-byte line with its last early blank at index 250, this takes 251 bytes and leaves
    // 49. The blank stays with the piece, so the pieces joined give the line back. Without a blank
    // the cut stays where CutText put it.
    if (const auto blank = piece.rfind(' '); piece.size() < line.size() && blank != piece.npos)
        piece = piece.substr(0, blank + 1);
    line.remove_prefix(piece.size());
    return piece;
}

std::string EncodeLines(const StringList& lines) {
    auto property = Concat(ShortString(LinesProperty), ValueType::List);
    for (std::string_view line : lines) {
        // The body runs once even for an empty line, which would otherwise vanish from the card.
        do {
            property += Concat(ValueType::String, ShortString(TakePiece(line)));
        } while (!line.empty());
    }
    return Concat(property, ValueType::End);
}

std::string EncodePicture(std::string_view bitmap) {
    if (bitmap.empty())
        return {};
    // The bitmap is counted twice: 100 bytes of it make a picture of 1 + 7 + 4 + 100 = 112 bytes,
    // and 112 is the outer count.
    const auto picture = ShortString(BitmapClass) + CountedBytes(bitmap);
    return Concat(ShortString(PictureProperty), ValueType::Binary, CountedBytes(picture));
}

StringList ReadLines(TComponentReader& reader) {
    StringList lines;
    std::size_t length = 0;
    reader.Require(reader.ReadType() == ValueType::List);
    for (auto type = reader.ReadType(); type != ValueType::End; type = reader.ReadType()) {
        // Each line costs one byte more than its text, so empty lines use up the limit too. A
        // failed check makes the next type read as End, which stops the loop.
        length += lines.emplace_back(reader.ReadShortString()).size() + 1;
        reader.Require(type == ValueType::String && length <= LongestText);
    }
    return lines;
}

std::string ReadBitmap(TComponentReader& reader) {
    reader.Require(reader.ReadType() == ValueType::Binary);
    TComponentReader picture(reader.ReadCountedBytes());
    // A picture of another class gives an empty bitmap and no damage. Its bytes were already taken
    // as a whole, so the outer reader stands at the next property either way.
    const bool isBitmap = EqualsIgnoreCase(picture.ReadShortString(), BitmapClass);
    const auto bitmap = isBitmap ? picture.ReadCountedBytes() : std::string_view();
    // The inner reader keeps its own damage, which has to be carried over to the outer one.
    reader.Require(!picture.Damaged());
    return std::string(bitmap);
}

/// Reads one object, of which only the property `wanted` matters.
template <typename Value>
Value ReadObject(TComponentReader& reader, std::string_view className, std::string_view wanted,
                 Value (*readValue)(TComponentReader&)) {
    Value value;
    reader.BeginObject(className);
    for (auto name = reader.NextProperty(); !name.empty(); name = reader.NextProperty()) {
        // Either branch must use up the type and the value, or the next name would be read from
        // the middle of a value. If the property comes twice, the last one counts.
        if (EqualsIgnoreCase(name, wanted))
            value = readValue(reader);
        else
            reader.SkipValue(reader.ReadType());
    }
    return value;
}

} // namespace

std::string EncodeBioCard(const TBioCard& card) {
    return StreamedObject(MemoClass, "BioMemo", EncodeLines(card.Lines)) +
           StreamedObject(ImageClass, "Photo", EncodePicture(card.Bitmap));
}

std::optional<TBioCard> DecodeBioCard(std::string_view bytes) {
    TComponentReader reader(bytes);
    TBioCard card;
    card.Lines = ReadObject(reader, MemoClass, LinesProperty, ReadLines);
    card.Bitmap = ReadObject(reader, ImageClass, PictureProperty, ReadBitmap);
    if (reader.Damaged())
        return std::nullopt;
    return card;
}

TStatus LoadBioCard(const std::string& path, TBioCard& card) {
    // Checked before reading, so that an oversized file is not brought into memory.
    if (FileSizeOf(path) > LargestCard)
        return {Concat(path, " is too large for a bio card.")};
    const auto contents = ReadFile(path);
    if (contents.ErrorCode != 0)
        return {Concat("Cannot open file ", path, ": ", SystemErrorText(contents.ErrorCode))};
    auto decoded = DecodeBioCard(contents.Bytes);
    if (!decoded)
        return {Concat(path, " is damaged, or is not a bio card.")};
    card = std::move(*decoded);
    return {};
}

TStatus SaveBioCard(const std::string& path, const TBioCard& card) {
    const auto bytes = EncodeBioCard(card);
    // The trial decoding applies LongestText, so a card that could not be loaded again is not
    // written.
    if (std::ssize(bytes) > LargestCard || !DecodeBioCard(bytes))
        return {"This is too much for a bio card. Please shorten the text."};
    return ReplaceFile(path, bytes);
}

std::string OwnCardPath() {
    return JoinPath(DataDirectory(), OwnCardName);
}

bool IsOwnCard(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // A bare file name has no parent path until it is made absolute.
    const auto directory = fs::absolute(path, ignored).parent_path();
    // The first test finds an existing card under whatever path leads to it. It fails while there
    // is no such file, so the second compares the name and the directory.
    return fs::equivalent(path, OwnCardPath(), ignored) ||
           (FileNamePart(path) == OwnCardName && fs::equivalent(directory, DataDirectory(), ignored));
}

bool IsCardName(std::string_view name) {
    return EqualsIgnoreCase(FileExtension(name), FileExtension(OwnCardName));
}

} // namespace talvo
