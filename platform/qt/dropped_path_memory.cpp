// The last dropped path in its exact form, restored from the GBK text the handlers hand back.
#include "platform/qt/dropped_path_memory.h"

#include <QFile>

#include "platform/qt/native_text.h"

namespace platform::qt {

void DroppedPathMemory::Remember(QByteArray localBytes) {
    bytes_ = std::move(localBytes);
    gbk_ = QStringToGbk(QFile::decodeName(bytes_));
}

QString DroppedPathMemory::ToQString(std::string_view gbk) const {
    if (Matches(gbk)) return QFile::decodeName(bytes_);
    return GbkToQString(gbk);
}

QByteArray DroppedPathMemory::ToLocalBytes(std::string_view gbk) const {
    if (Matches(gbk)) return bytes_;
    return GbkToUtf8(gbk);
}

}  // namespace platform::qt
