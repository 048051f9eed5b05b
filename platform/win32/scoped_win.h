#pragma once

#include <ole2.h>
#include <oleauto.h>
#include <windows.h>

#include <string_view>
#include <utility>

namespace platform::win32 {

// Small owners of Win32 resources, each freeing its one kind once (in the spirit of SumatraPDF's
// ScopedWin.h). They move and never copy. COM references are held in Microsoft::WRL::ComPtr, the
// program's own COM objects count through com_object.h, activation contexts through
// activation_context.h.

// A kernel handle, closed with CloseHandle; null and INVALID_HANDLE_VALUE mean none.
class ScopedHandle {
  public:
    explicit ScopedHandle(HANDLE handle = nullptr) : handle_(handle) {}
    ~ScopedHandle() {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    HANDLE Get() const { return handle_; }

  private:
    HANDLE handle_;
};

// A font or brush the program made, deleted with DeleteObject. Stock objects are never given to it.
template <typename T>
class ScopedGdiObject {
  public:
    explicit ScopedGdiObject(T object = nullptr) : object_(object) {}
    ~ScopedGdiObject() {
        if (object_ != nullptr) DeleteObject(object_);
    }
    ScopedGdiObject(ScopedGdiObject&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ScopedGdiObject& operator=(ScopedGdiObject&& other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    T Get() const { return object_; }

  private:
    T object_;
};
using ScopedFont = ScopedGdiObject<HFONT>;
using ScopedBrush = ScopedGdiObject<HBRUSH>;

// A screen device context from GetDC(nullptr), given back with ReleaseDC.
class ScopedScreenDc {
  public:
    ScopedScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScopedScreenDc() {
        if (dc_ != nullptr) ReleaseDC(nullptr, dc_);
    }
    ScopedScreenDc(const ScopedScreenDc&) = delete;
    ScopedScreenDc& operator=(const ScopedScreenDc&) = delete;
    HDC Get() const { return dc_; }

  private:
    HDC dc_;
};

// A BSTR, freed with SysFreeString. Null when the allocation failed.
class ScopedBstr {
  public:
    explicit ScopedBstr(std::wstring_view text)
        : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    ~ScopedBstr() { SysFreeString(text_); }
    ScopedBstr(const ScopedBstr&) = delete;
    ScopedBstr& operator=(const ScopedBstr&) = delete;
    BSTR Get() const { return text_; }

  private:
    BSTR text_;
};

// Memory the system allocated with LocalAlloc for the caller (FormatMessage's buffer), freed with
// LocalFree.
template <typename T>
class ScopedLocalMemory {
  public:
    ScopedLocalMemory() = default;
    ~ScopedLocalMemory() {
        if (memory_ != nullptr) LocalFree(memory_);
    }
    ScopedLocalMemory(const ScopedLocalMemory&) = delete;
    ScopedLocalMemory& operator=(const ScopedLocalMemory&) = delete;
    T* Get() const { return memory_; }
    // Where a call that allocates writes the address.
    T** Receive() { return &memory_; }

  private:
    T* memory_ = nullptr;
};

// A storage medium an IDataObject filled in (GetData), given back with ReleaseStgMedium.
class ScopedStorageMedium {
  public:
    ScopedStorageMedium() = default;
    ~ScopedStorageMedium() {
        if (medium_.tymed != TYMED_NULL) ReleaseStgMedium(&medium_);
    }
    ScopedStorageMedium(const ScopedStorageMedium&) = delete;
    ScopedStorageMedium& operator=(const ScopedStorageMedium&) = delete;
    // Where GetData writes the medium; read it through the same pointer.
    STGMEDIUM* Receive() { return &medium_; }

  private:
    STGMEDIUM medium_{};
};

}  // namespace platform::win32
