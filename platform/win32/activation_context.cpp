// The owners of activation contexts: the themed controls' context, the one in force when a window was
// loaded, and a scoped activation.
#include "platform/win32/activation_context.h"

#include "platform/win32/program_path.h"

namespace platform::win32 {

bool ActivationContext::Activate(int resourceId) {
    if (context_ != INVALID_HANDLE_VALUE) return Active();
    const std::wstring path = ProgramPath();
    ACTCTXW request{};
    request.cbSize = sizeof(request);
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
    request.hModule = GetModuleHandleW(nullptr);
    request.lpResourceName = MAKEINTRESOURCEW(resourceId);
    request.lpSource = path.c_str();
    context_ = CreateActCtxW(&request);
    if (context_ == INVALID_HANDLE_VALUE) return false;
    if (!ActivateActCtx(context_, &cookie_)) cookie_ = 0;
    return Active();
}

ActivationContext::~ActivationContext() {
    if (cookie_ != 0) DeactivateActCtx(0, cookie_);
    if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
}

void HeldActivationContext::HoldCurrent() {
    Release();
    HANDLE current = nullptr;
    if (GetCurrentActCtx(&current)) context_ = current;
}

void HeldActivationContext::Release() {
    if (context_ != nullptr) ReleaseActCtx(context_);
    context_ = nullptr;
}

ScopedActivation::ScopedActivation(HANDLE context) : active_(ActivateActCtx(context, &cookie_) != FALSE) {}

ScopedActivation::~ScopedActivation() {
    if (active_) DeactivateActCtx(0, cookie_);
}

}  // namespace platform::win32
