// The program's OLE drop target: a COM object that takes file lists only, and its registration for
// one window.
#include "platform/win32/file_drop_target.h"

#include <shellapi.h>
#include <wrl/client.h>

#include "platform/win32/com_object.h"
#include "platform/win32/file_drop_rules.h"
#include "platform/win32/scoped_win.h"

namespace platform::win32 {

namespace {

FORMATETC FileListFormat() {
    return FORMATETC{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

bool OffersFileList(IDataObject* data) {
    FORMATETC format = FileListFormat();
    return data != nullptr && data->QueryGetData(&format) == S_OK;
}

std::vector<std::wstring> ReadFileList(IDataObject* data) {
    FORMATETC format = FileListFormat();
    ScopedStorageMedium medium;
    if (data->GetData(&format, medium.Receive()) != S_OK) return {};
    const STGMEDIUM& held = *medium.Receive();
    if (held.tymed != TYMED_HGLOBAL || held.hGlobal == nullptr) return {};
    return DroppedPaths(static_cast<HDROP>(held.hGlobal));
}

// The reference-counted object OLE holds while the window is registered. It refuses everything while
// its window is disabled, so a disabled box takes no drops.
class DropTargetObject final : public ComObject<IDropTarget> {
  public:
    explicit DropTargetObject(FileDropTarget::FilesReceived onFiles) : onFiles_(std::move(onFiles)) {}

    void SetWindow(HWND window) { window_ = window; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDropTarget))) {
            *object = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL, DWORD* effect) override {
        if (effect == nullptr) return E_INVALIDARG;
        offersFiles_ = OffersFileList(data);
        *effect = EffectFor(keyState, *effect);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL, DWORD* effect) override {
        if (effect == nullptr) return E_INVALIDARG;
        *effect = EffectFor(keyState, *effect);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        offersFiles_ = false;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL, DWORD* effect) override {
        if (effect == nullptr) return E_INVALIDARG;
        offersFiles_ = offersFiles_ && OffersFileList(data);
        *effect = EffectFor(keyState, *effect);
        offersFiles_ = false;
        if (*effect == DROPEFFECT_NONE) return S_OK;
        // Called from OLE's drag loop. Nothing can escape into it: the program is built without
        // exceptions and ends at once when memory runs out.
        const std::vector<std::wstring> paths = ReadFileList(data);
        if (paths.empty()) {
            *effect = DROPEFFECT_NONE;
            return S_OK;
        }
        if (onFiles_) onFiles_(DroppedFilesText(paths));
        return S_OK;
    }

  private:
    DWORD EffectFor(DWORD keyState, DWORD allowedEffects) const {
        if (!offersFiles_ || window_ == nullptr || !IsWindowEnabled(window_)) return DROPEFFECT_NONE;
        return FileDropEffect(keyState, allowedEffects);
    }

    FileDropTarget::FilesReceived onFiles_;
    HWND window_ = nullptr;
    bool offersFiles_ = false;
};

}  // namespace

class FileDropTarget::Impl {
  public:
    explicit Impl(FilesReceived onFiles) : target(MakeComObject<DropTargetObject>(std::move(onFiles))) {}

    const Microsoft::WRL::ComPtr<DropTargetObject> target;
    HWND window = nullptr;
    bool attached = false;
};

FileDropTarget::FileDropTarget(FilesReceived onFiles) : impl_(std::make_unique<Impl>(std::move(onFiles))) {}

FileDropTarget::~FileDropTarget() {
    Withdraw();
}

bool FileDropTarget::Attach(HWND window) {
    if (impl_->attached) return false;
    impl_->attached = true;
    impl_->window = window;
    impl_->target->SetWindow(window);
    return RegisterDragDrop(window, impl_->target.Get()) == S_OK;
}

void FileDropTarget::Withdraw() {
    if (!impl_->attached) return;
    RevokeDragDrop(impl_->window);
    impl_->target->SetWindow(nullptr);
    impl_->window = nullptr;
    impl_->attached = false;
}

bool FileDropTarget::Attached() const {
    return impl_->attached;
}

IDropTarget* FileDropTarget::Target() const {
    return impl_->target.Get();
}

}  // namespace platform::win32
