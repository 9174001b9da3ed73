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

/// For tabs, menus and buttons, which would take a single "&" for the mark of an access key.
QString ToCaption(std::string_view bytes);

/// Every path survives the way there and back, also one that is not valid UTF-8.
QString PathToQString(std::string_view path);
std::string PathToBytes(const QString& path);

QFont ToQFont(const FontSetting& setting);
FontSetting ToFontSetting(const QFont& font);

} // namespace talvo
