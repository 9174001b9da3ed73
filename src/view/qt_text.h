// The border between the byte strings of the core and the texts and fonts of Qt.
#pragma once

#include "base/font_setting.h"

#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace talvo {

/// Reads UTF-8, and Windows-1252 where the bytes are not valid UTF-8.
QString ToQString(std::string_view bytes);

/// Writes UTF-8.
std::string ToBytes(const QString& text);

/// The bytes of an edit that was filled from `original`: these very bytes while it is unchanged.
std::string EditedBytes(const QString& text, std::string_view original);

/// A name from the network, for a control that grows to fit it: without control codes, and abridged.
QString ToShortName(std::string_view bytes);

/// The same for tabs and menus, which would take a single "&" for the mark of an access key.
QString ToCaption(std::string_view bytes);

/// A text for a dialog that grows to fit it. Whatever names it quotes, the dialog stays on the screen: a long
/// word may wrap anywhere, and an absurdly long text loses its middle.
QString ToPrompt(std::string_view bytes);

/// Every path survives the way there and back, also one that is not valid UTF-8.
QString PathToQString(std::string_view path);
std::string PathToBytes(const QString& path);

QFont ToQFont(const FontSetting& setting);
FontSetting ToFontSetting(const QFont& font);

} // namespace talvo
