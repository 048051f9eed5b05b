#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace platform::win32 {

// The announcement address the program was built with (the build setting HZ_ANNOUNCEMENT_URL);
// empty when none was set. Defined alone in its own file so that a program can link its own
// definition in place of the library's one (the test build of the program points it at loopback).
const wchar_t* ConfiguredAnnouncementAddress();

// The announcement strip: a white host window with the platform's WebBrowser control filling it,
// navigated once to the announcement address. Without a browser engine the host stays white and empty.
class AnnouncementView {
  public:
    AnnouncementView();
    ~AnnouncementView();
    AnnouncementView(const AnnouncementView&) = delete;
    AnnouncementView& operator=(const AnnouncementView&) = delete;

    // When the browser control is made: at once, or when the thread next dispatches its messages
    // (the program's start-up then builds it during the wait that precedes showing the window).
    enum class Embedding { Now, Queued };

    // Creates the host window as a child of `parent` with control id `id`, then the browser control
    // in it, which starts loading `address` (null: DefaultAddress(); empty: "about:blank"). The thread
    // must have called OleInitialize. Returns the host window (also when the browser control could not
    // be created), or null when even the host window could not be made. A second call does nothing but
    // return the existing host.
    HWND Create(HWND parent, int id, int left, int top, int width, int height,
                const wchar_t* address = nullptr, Embedding embedding = Embedding::Now);
    // Offers a keyboard or mouse message to the browser while the focus is inside it; true when it took it.
    bool TranslateAccelerator(MSG& message);
    // Whether the browser control exists.
    bool HasBrowser() const;
    // Releases the browser control and destroys the host window; safe to call more than once and
    // after the host was destroyed with its parent.
    void Destroy();

    // The host window, null before Create and after Destroy.
    HWND Host() const;
    // The address the strip navigates to by default: the configured address, or else the page the
    // program carries as a resource, "res://<own path>/announcement.html".
    static std::wstring DefaultAddress();

  private:
    class HostWindow;
    std::unique_ptr<HostWindow> host_;  // made at the first Create
};

}  // namespace platform::win32
