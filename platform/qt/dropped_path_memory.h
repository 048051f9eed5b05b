#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

#include "core/text.h"

namespace platform::qt {

// The last dropped path in its exact form. The handlers see texts as GBK, which turns every character
// outside code page 936 into '?'; a GBK text they hand back that is the GBK form of the remembered
// path becomes that path again, so the box shows and the launch starts exactly the file that was
// dropped. The path is kept as the file system's own bytes: a name that is not valid UTF-8 is still
// started exactly, though the box can only show it approximately.
class DroppedPathMemory {
  public:
    void Remember(QByteArray localBytes);
    // The GBK form the handlers receive.
    const core::Text& Gbk() const { return gbk_; }

    // What a box shows for `gbk`: the remembered path when `gbk` is its GBK form.
    QString ToQString(std::string_view gbk) const;
    // The file-system bytes for `gbk`: the remembered path's own when `gbk` is its GBK form, else
    // the text in UTF-8.
    QByteArray ToLocalBytes(std::string_view gbk) const;

  private:
    bool Matches(std::string_view gbk) const { return !gbk_.empty() && gbk == gbk_; }

    QByteArray bytes_;
    core::Text gbk_;
};

}  // namespace platform::qt
