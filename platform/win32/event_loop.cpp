// The thread's event loop and the waits that keep dispatching, with the message filter they share.
#include "platform/win32/event_loop.h"

#include "platform/win32/message_filter.h"

namespace platform::win32 {
namespace {

// The one user-interface thread's loop state.
MessageFilter* messageFilter = nullptr;
bool loopStarted = false;

void HandleMessage(MSG& message) {
    if (messageFilter != nullptr && messageFilter->PreTranslate(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

DWORD SystemTicks() {
    return GetTickCount();
}

}  // namespace

void SetMessageFilter(MessageFilter* filter) {
    messageFilter = filter;
}

bool EventLoopStarted() {
    return loopStarted;
}

void ProcessPendingEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        if (message.message == WM_QUIT) return;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return;
        // A quit request can overtake the peeked message between the two looks; it belongs to the
        // main loop, so put it back.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        HandleMessage(message);
    }
}

void WaitProcessingEvents(int32_t milliseconds, TickSource ticks) {
    if (milliseconds <= 0) return;
    const DWORD start = ticks();
    const auto length = static_cast<DWORD>(milliseconds);
    for (;;) {
        ProcessPendingEvents();
        // Unsigned difference: correct across the counter's wrap-around.
        const DWORD elapsed = ticks() - start;
        if (elapsed > length) return;
        // Sleeps until a message arrives (a timer falling due included) or the time is up; one
        // millisecond more, so that the wait lasts strictly longer than asked.
        MsgWaitForMultipleObjectsEx(0, nullptr, length - elapsed + 1, QS_ALLINPUT, 0);
    }
}

void WaitProcessingEvents(int32_t milliseconds) {
    WaitProcessingEvents(milliseconds, SystemTicks);
}

int RunEventLoop() {
    loopStarted = true;
    MSG message;
    BOOL result;
    while ((result = GetMessageW(&message, nullptr, 0, 0)) > 0) HandleMessage(message);
    return result == 0 ? static_cast<int>(message.wParam) : 0;
}

}  // namespace platform::win32
