#include "platform/qt/exact_text_memory.h"

#include <QFile>

#include "platform/qt/text_qt.h"

namespace platform_qt {

void ExactTextMemory::Remember(QByteArray localBytes) {
    bytes_ = std::move(localBytes);
    gbk_ = QStringToGbk(QFile::decodeName(bytes_));
}

QString ExactTextMemory::ToQString(std::string_view gbk) const {
    if (Matches(gbk)) return QFile::decodeName(bytes_);
    return GbkToQString(gbk);
}

QByteArray ExactTextMemory::ToLocalBytes(std::string_view gbk) const {
    if (Matches(gbk)) return bytes_;
    return GbkToUtf8(gbk);
}

}  // namespace platform_qt
