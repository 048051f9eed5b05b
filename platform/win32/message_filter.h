#pragma once

#include <windows.h>

namespace platform::win32 {

// The pre-translation every event loop of the thread applies before translating and dispatching a
// message (ProgramWindows: Tab, Esc, Enter, the web view's accelerators).
class MessageFilter {
  public:
    virtual ~MessageFilter() = default;
    // True when the message was consumed and must be neither translated nor dispatched.
    virtual bool PreTranslate(MSG& message) = 0;
};

// Installs the filter every loop of this thread uses (null: none). The filter must outlive its use.
void SetMessageFilter(MessageFilter* filter);

}  // namespace platform::win32
