// The program's message box: task-modal, GBK texts.
#include "platform/win32/message_box.h"

#include <windows.h>

#include "platform/win32/native_text.h"

namespace platform::win32 {

void ShowMessageBox(std::string_view message, std::string_view caption) {
    const std::wstring wideMessage = GbkToWide(message);
    const std::wstring wideCaption = GbkToWide(caption);
    MessageBoxW(nullptr, wideMessage.c_str(), wideCaption.c_str(), MB_TASKMODAL | MB_OK);
}

}  // namespace platform::win32
