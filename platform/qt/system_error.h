#pragma once

#include <QString>
#include <cstdint>

#include "core/text.h"
#include "model/services.h"

namespace platform::qt {

// An error code of the program's own beside errno's: logind knows no such session (the one log-off
// named has ended, or the process belongs to none). The C library has no words for it.
constexpr uint32_t kNoSuchSession = 0x10000;

// A failure with an errno value as its error code.
model::RequestResult ErrnoFailure(int error);

// The system's own text for an errno value in the user's language (the C library's message catalogue
// for the locale the environment names), as GBK, without a trailing line break; empty for 0.
// kNoSuchSession reads "没有这个会话".
core::Text SystemErrorText(uint32_t errorCode);

// The errno value that says what a D-Bus error name means to the user: a refusal (AccessDenied,
// InteractiveAuthorizationRequired and polkit's NotAuthorized) is EACCES, no bus or no service to
// answer is ECONNREFUSED, no answer in time ETIMEDOUT, a method the service does not know EOPNOTSUPP,
// logind's NoSuchSession and NoSessionForPID kNoSuchSession, anything else EIO.
int ErrnoOfDBusError(const QString& errorName);

}  // namespace platform::qt
