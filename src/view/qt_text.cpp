/*
 * Converts between the core's byte strings and Qt's texts and fonts. Text is decoded on the way in
 * and written as UTF-8 on the way out, which changes bytes that were not UTF-8, so `EditedBytes`
 * and the two path functions take care to give the original bytes back. Texts for display may also
 * be cut by `Abridged`, and can't be turned back after that.
 */
#include "view/qt_text.h"

#include "base/text.h"
#include "base/utf8.h"

#include <QGuiApplication>

#include <algorithm>

namespace talvo {
namespace {

/// A stray byte of a path travels as this half of a surrogate pair plus its value. No valid text holds one.
constexpr char16_t StrayByteBase = 0xDC00;

constexpr int LargestFontSize = 200;
constexpr int LongestName = 64;
constexpr int LongestPrompt = 600;
constexpr int LongestPromptWord = 40;

/// At most `limit` characters, with an ellipsis in place of the middle of a longer text.
QString Abridged(const QString& text, int limit) {
    auto characters = text.toStdU32String();
    if (std::ssize(characters) <= limit)
        return text;
    // The result has exactly `limit` characters: of 100 with a limit of 64, 37 go, and 32 + 1 + 31
    // remain. Counting in UTF-32 keeps the cut from splitting a surrogate pair.
    characters.replace(limit / 2, characters.size() - limit + 1, U"…");
    return QString::fromStdU32String(characters);
}

bool IsStrayByte(const QString& path, qsizetype index) {
    const char16_t unit = path[index].unicode();
    // A low surrogate that follows a high one is half of an ordinary character and must not be
    // read as a byte.
    return unit >= StrayByteBase + 0x80 && unit <= StrayByteBase + 0xFF &&
           (index == 0 || !path[index - 1].isHighSurrogate());
}

} // namespace

QString ToQString(std::string_view bytes) {
    const auto text = DecodeText(bytes);
    // Unlike QString's own conversions, this one does not swallow a byte order mark at the front.
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::string ToBytes(const QString& text) {
    return text.toStdString();
}

std::string EditedBytes(const QString& text, std::string_view original) {
    // `ToBytes` would turn Windows-1252 bytes into UTF-8, so an untouched text returns the
    // original.
    return text == ToQString(original) ? std::string(original) : ToBytes(text);
}

QString ToShortName(std::string_view bytes) {
    return Abridged(ToQString(RemoveControlCodes(bytes)), LongestName);
}

QString ToCaption(std::string_view bytes) {
    // Doubling comes after the cut, which therefore can't split a "&&"; the result may be longer
    // than the limit.
    return ToShortName(bytes).replace('&', "&&");
}

QString ToPrompt(std::string_view bytes) {
    constexpr QChar zeroWidthSpace(0x200B);
    QString prompt;
    int unbroken = 0;
    for (const QChar unit : Abridged(ToQString(bytes), LongestPrompt)) {
        // A path wraps after its slashes by itself, and so stays fit for copying.
        const bool wraps = unit == ' ' || unit == '\n' || (unit.isLetter() && prompt.endsWith('/'));
        unbroken = wraps ? 0 : unbroken + 1;
        // In a word of 50 letters the 41st and each later one gets a break in front. A low
        // surrogate gets none, which would tear its pair apart.
        if (unbroken > LongestPromptWord && !unit.isLowSurrogate())
            prompt += zeroWidthSpace;
        prompt += unit;
    }
    return prompt;
}

QString PathToQString(std::string_view path) {
    QString text;
    while (!path.empty()) {
        const auto lead = static_cast<unsigned char>(path.front());
        const auto before = path.size();
        const char32_t character = NextCharacter(path);
        // Valid UTF-8 above 0x7F takes at least two bytes, so a single consumed byte is a stray
        // one: a lone 0xE9 becomes 0xDCE9, and `PathToBytes` subtracts the base again.
        if (lead >= 0x80 && before - path.size() == 1)
            text += QChar(StrayByteBase + lead);
        else
            text += QChar::fromUcs4(character);
    }
    return text;
}

std::string PathToBytes(const QString& path) {
    std::string bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!IsStrayByte(path, i))
            continue;
        bytes += ToBytes(path.mid(start, i - start));
        bytes += static_cast<char>(path[i].unicode() - StrayByteBase);
        start = i + 1;
    }
    return bytes + ToBytes(path.mid(start));
}

QFont ToQFont(const FontSetting& setting) {
    QFont font = QGuiApplication::font();
    font.setFamilies(IsDefaultFontName(setting.Name) ? font.families()
                                                     : QStringList(ToQString(setting.Name)));
    if (setting.Size > 0)
        font.setPointSize(std::min(setting.Size, LargestFontSize));
    font.setBold(setting.Style.Bold);
    font.setItalic(setting.Style.Italic);
    font.setUnderline(setting.Style.Underline);
    font.setStrikeOut(setting.Style.StrikeOut);
    return font;
}

FontSetting ToFontSetting(const QFont& font) {
    FontSetting setting{.Style = {font.bold(), font.italic(), font.underline(), font.strikeOut()}};
    if (font.family() != QGuiApplication::font().family())
        setting.Name = ToBytes(font.family());
    // For a font sized in pixels `pointSize` is -1, and `Size` keeps its initial value.
    if (font.pointSize() > 0)
        setting.Size = font.pointSize();
    return setting;
}

} // namespace talvo
