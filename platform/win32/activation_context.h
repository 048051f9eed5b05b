#pragma once

#include <windows.h>

namespace platform::win32 {

// The themed common-controls look for standard controls created from now on: activates, for the
// rest of this object's life, the activation context of the common-controls 6 manifest stored as a
// resource of the program. Controls that exist already keep their classic look. The version-6
// classes are registered by the system when the first such control is created (it loads comctl32
// then), so activating costs no library load.
class ActivationContext {
  public:
    ActivationContext() = default;
    ~ActivationContext();
    ActivationContext(const ActivationContext&) = delete;
    ActivationContext& operator=(const ActivationContext&) = delete;

    // Creates and activates the context from the program's manifest resource `resourceId`; false when
    // that failed (controls then keep the classic look). A second call does nothing.
    bool Activate(int resourceId);
    bool Active() const { return cookie_ != 0; }

  private:
    HANDLE context_ = INVALID_HANDLE_VALUE;
    ULONG_PTR cookie_ = 0;
};

// The activation context in force on this thread now, held until released: null stands for the
// process default. Controls created later under it look as controls created now would.
class HeldActivationContext {
  public:
    HeldActivationContext() = default;
    ~HeldActivationContext() { Release(); }
    HeldActivationContext(const HeldActivationContext&) = delete;
    HeldActivationContext& operator=(const HeldActivationContext&) = delete;

    void HoldCurrent();
    void Release();
    HANDLE Handle() const { return context_; }

  private:
    HANDLE context_ = nullptr;
};

// Makes `context` (null: the process default) the thread's activation context for this object's life.
class ScopedActivation {
  public:
    explicit ScopedActivation(HANDLE context);
    ~ScopedActivation();
    ScopedActivation(const ScopedActivation&) = delete;
    ScopedActivation& operator=(const ScopedActivation&) = delete;

  private:
    ULONG_PTR cookie_ = 0;
    bool active_ = false;
};

}  // namespace platform::win32
