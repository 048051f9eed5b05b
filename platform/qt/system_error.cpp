// Failures as errno values and the system's words for them, in the user's language, as GBK.
#include "platform/qt/system_error.h"

#include <langinfo.h>
#include <locale.h>
#include <string.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/qt/native_text.h"

namespace platform::qt {

model::RequestResult ErrnoFailure(int error) {
    return model::RequestResult{false, static_cast<uint32_t>(error)};
}

core::Text SystemErrorText(uint32_t errorCode) {
    if (errorCode == 0) return {};
    if (errorCode == kNoSuchSession) return Utf8ToGbk("没有这个会话");
    // The messages in the locale of the environment, in UTF-8 whatever that locale's own encoding.
    locale_t locale = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        locale = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return {};
    locale_t utf8 = locale;
    const std::string_view name(nl_langinfo_l(CODESET, locale));
    if (name != "UTF-8") {
        // Same language, UTF-8 encoding: the catalogue's texts convert without loss.
        const char* language = getenv("LC_ALL");
        if (language == nullptr || *language == '\0') language = getenv("LC_MESSAGES");
        if (language == nullptr || *language == '\0') language = getenv("LANG");
        std::string utf8Name = language != nullptr ? language : "C";
        utf8Name = utf8Name.substr(0, utf8Name.find('.')) + ".UTF-8";
        locale_t converted = newlocale(LC_ALL_MASK, utf8Name.c_str(), static_cast<locale_t>(nullptr));
        if (converted != static_cast<locale_t>(nullptr)) utf8 = converted;
    }
    const std::string text = strerror_l(static_cast<int>(errorCode), utf8);
    if (utf8 != locale) freelocale(utf8);
    freelocale(locale);
    const size_t end = text.find_last_not_of(" \t\r\n");
    return Utf8ToGbk(text.substr(0, end == std::string::npos ? 0 : end + 1));
}

int ErrnoOfDBusError(const QString& errorName) {
    static const struct {
        const char* name;
        int error;
    } kMeanings[] = {
        {"org.freedesktop.DBus.Error.AccessDenied", EACCES},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", EACCES},
        {"org.freedesktop.DBus.Error.AuthFailed", EACCES},
        {"org.freedesktop.PolicyKit1.Error.NotAuthorized", EACCES},
        {"org.freedesktop.DBus.Error.ServiceUnknown", ECONNREFUSED},
        {"org.freedesktop.DBus.Error.NameHasNoOwner", ECONNREFUSED},
        {"org.freedesktop.DBus.Error.NoServer", ECONNREFUSED},
        {"org.freedesktop.DBus.Error.Disconnected", ECONNREFUSED},
        {"org.freedesktop.DBus.Error.FileNotFound", ECONNREFUSED},
        {"org.freedesktop.DBus.Error.NoReply", ETIMEDOUT},
        {"org.freedesktop.DBus.Error.TimedOut", ETIMEDOUT},
        {"org.freedesktop.DBus.Error.Timeout", ETIMEDOUT},
        {"org.freedesktop.DBus.Error.UnknownMethod", EOPNOTSUPP},
        {"org.freedesktop.DBus.Error.UnknownObject", EOPNOTSUPP},
        {"org.freedesktop.DBus.Error.UnknownInterface", EOPNOTSUPP},
        {"org.freedesktop.DBus.Error.NotSupported", EOPNOTSUPP},
        {"org.freedesktop.login1.NoSuchSession", static_cast<int>(kNoSuchSession)},
        {"org.freedesktop.login1.NoSessionForPID", static_cast<int>(kNoSuchSession)},
    };
    for (const auto& meaning : kMeanings) {
        if (errorName == QLatin1String(meaning.name)) return meaning.error;
    }
    return EIO;
}

}  // namespace platform::qt
