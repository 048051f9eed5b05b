#pragma once

#include <QTextBrowser>

namespace platform::qt {

// The announcement strip: a light rich-text view of the page the program carries
// (resources/announcement.html, built into the program). It never reaches the network; without the
// page it stays white and empty. Frame, margins and scroll bars are off: the masks of the table lie
// over its edges as over the Windows edition's browser control.
class AnnouncementView final : public QTextBrowser {
  public:
    explicit AnnouncementView(QWidget* parent);

    // Whether the carried page was found and shown.
    bool HasPage() const { return hasPage_; }

  protected:
    // Links open nothing: the page the program carries has no other page to go to.
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    bool hasPage_ = false;
};

// The page's resource path inside the program.
inline constexpr char kAnnouncementResource[] = ":/hezhou/announcement.html";

}  // namespace platform::qt
