// Any bytes as the text/uri-list of a drop: every path it gives is a whole local path that names one
// file, the same paths written back as a file manager writes them read as themselves, and the drop's
// text carries them apart.
#include <QByteArray>
#include <vector>

#include "fuzz_support.h"
#include "platform/qt/file_drop_rules.h"

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

// A file URI with every byte outside the unreserved set percent-escaped, as file managers write it.
QByteArray FileUri(const QByteArray& path) {
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray uri = "file://";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (Unreserved(byte)) {
            uri += c;
            continue;
        }
        uri += '%';
        uri += kHex[byte >> 4];
        uri += kHex[byte & 15];
    }
    return uri;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray list(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<QByteArray> paths = platform::qt::LocalPathsOfUriList(list, "box");
    for (const QByteArray& path : paths) {
        FUZZ_CHECK(path.startsWith('/'));
        FUZZ_CHECK(!path.contains('\0') && !path.contains('\r') && !path.contains('\n'));
    }

    QByteArray written;
    for (const QByteArray& path : paths) written += FileUri(path) + "\r\n";
    FUZZ_CHECK(platform::qt::LocalPathsOfUriList(written, "box") == paths);

    // One path alone, or each followed by CR LF: split at CR LF, the text gives the paths back.
    const QByteArray text = platform::qt::DroppedFilesText(paths);
    if (paths.size() == 1) {
        FUZZ_CHECK(text == paths.front());
    } else {
        std::vector<QByteArray> parts;
        qsizetype from = 0;
        for (qsizetype end = text.indexOf("\r\n"); end >= 0; end = text.indexOf("\r\n", from)) {
            parts.push_back(text.mid(from, end - from));
            from = end + 2;
        }
        FUZZ_CHECK(from == text.size());
        FUZZ_CHECK(parts == paths);
    }
    return 0;
}
