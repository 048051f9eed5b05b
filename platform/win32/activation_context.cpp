#include "platform/win32/activation_context.h"

namespace platform {

bool ActivationContext::Activate(HMODULE module, int resourceId) {
    if (context_ != INVALID_HANDLE_VALUE) return Active();
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(module, path, MAX_PATH);
    ACTCTXW request{};
    request.cbSize = sizeof(request);
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
    request.hModule = module;
    request.lpResourceName = MAKEINTRESOURCEW(resourceId);
    request.lpSource = path;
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

}  // namespace platform
