#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

#include "core/text.h"

namespace platform::qt {

// The program's texts are GBK (code page 936); Qt and the system speak UTF-8 and UTF-16. Every text
// crosses between them here, through glibc's iconv with code page 936 named explicitly, so captions
// are right whatever the locale.

// GBK to UTF-8. A byte that does not begin a GBK character, and a lead byte without its trail byte,
// become U+FFFD, as the Windows conversion turns them into its default character.
QByteArray GbkToUtf8(std::string_view gbk);
// UTF-8 to GBK. A character that GBK cannot encode (and a byte that is not UTF-8) becomes '?', as
// WideCharToMultiByte does with code page 936.
core::Text Utf8ToGbk(std::string_view utf8);

QString GbkToQString(std::string_view gbk);
core::Text QStringToGbk(const QString& text);

}  // namespace platform::qt
