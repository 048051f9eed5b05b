#pragma once

#include <unknwn.h>
#include <windows.h>
#include <wrl/client.h>

#include <atomic>
#include <utility>

namespace platform::win32 {

// The reference counting of every COM object the program implements: one atomic count that starts at
// the reference MakeComObject hands over, and the object deletes itself when the last one is released.
// A class derives from ComObject<the interfaces it implements> and writes only QueryInterface, which
// says what it answers to. Clients in other processes (accessibility) and OLE's drag loop may call
// AddRef and Release from other threads, hence the atomic count.
template <typename... Interfaces>
class ComObject : public Interfaces... {
  public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    ULONG STDMETHODCALLTYPE AddRef() override {
        return references_.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) delete this;
        return left;
    }

  protected:
    ComObject() = default;
    virtual ~ComObject() = default;

  private:
    std::atomic<ULONG> references_{1};
};

// A new T whose first reference the returned pointer owns.
template <typename T, typename... Args>
Microsoft::WRL::ComPtr<T> MakeComObject(Args&&... args) {
    Microsoft::WRL::ComPtr<T> object;
    *object.GetAddressOf() = new T(std::forward<Args>(args)...);
    return object;
}

}  // namespace platform::win32
