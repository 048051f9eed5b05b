// Conversions between the program's GBK texts and Qt's UTF-8 and UTF-16, through iconv.
#include "platform/qt/native_text.h"

#include <iconv.h>

#include <cerrno>

namespace platform::qt {
namespace {

constexpr char kGbk[] = "CP936";
constexpr char kUtf8[] = "UTF-8";

// One conversion descriptor for the whole run: the program has one user-interface thread, and a
// descriptor opened per call would cost more than the conversion of a caption.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `input`; at each byte iconv cannot take, `skip(input)` says how many bytes to step
    // over and `replacement` is written in their place.
    template <typename Skip>
    std::string Convert(std::string_view input, std::string_view replacement, Skip skip) {
        std::string output;
        if (cd_ == reinterpret_cast<iconv_t>(-1) || input.empty()) return output;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string buffer(input.size() * 4 + 16, '\0');
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        while (inLeft > 0) {
            char* out = buffer.data();
            size_t outLeft = buffer.size();
            const size_t result = iconv(cd_, &in, &inLeft, &out, &outLeft);
            output.append(buffer.data(), buffer.size() - outLeft);
            if (result != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) continue;
            // EILSEQ: not a character of the source; EINVAL: the text ends inside one.
            const size_t step = std::min(inLeft, skip(std::string_view(in, inLeft), errno == EINVAL));
            output.append(replacement);
            in += step;
            inLeft -= step;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return output;
    }

  private:
    iconv_t cd_;
};

// A GBK lead byte (0x81 to 0xFE) is followed by a trail byte (0x40 to 0xFE except 0x7F); an invalid
// pair is replaced as one character when its second byte could be a trail byte, else the lead alone.
size_t SkipGbk(std::string_view rest, bool truncated) {
    if (truncated || rest.size() < 2) return rest.size();
    const auto lead = static_cast<unsigned char>(rest[0]);
    const auto trail = static_cast<unsigned char>(rest[1]);
    const bool pair = lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
    return pair ? 2 : 1;
}

// One UTF-8 character (its lead byte's length) or one stray byte.
size_t SkipUtf8(std::string_view rest, bool truncated) {
    if (truncated) return rest.size();
    const auto lead = static_cast<unsigned char>(rest[0]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    for (size_t i = 1; i < length; ++i) {
        if (i >= rest.size() || (static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return i;
    }
    return length;
}

}  // namespace

QByteArray GbkToUtf8(std::string_view gbk) {
    static Converter toUtf8(kUtf8, kGbk);
    const std::string utf8 = toUtf8.Convert(gbk, "\xEF\xBF\xBD", SkipGbk);
    return QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

core::Text Utf8ToGbk(std::string_view utf8) {
    static Converter toGbk(kGbk, kUtf8);
    return toGbk.Convert(utf8, "?", SkipUtf8);
}

QString GbkToQString(std::string_view gbk) {
    return QString::fromUtf8(GbkToUtf8(gbk));
}

core::Text QStringToGbk(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToGbk(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace platform::qt
