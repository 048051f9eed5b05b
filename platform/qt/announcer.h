// Speaks a sentence to a screen reader wherever its focus is, without taking it and without anything
// visible: an invisible object of the notification role that shows itself with the sentence as its name.
#pragma once

#include <QWidget>

namespace platform::qt {

// Qt 6.4 has no announcement event and AT-SPI no live regions through Qt, and Orca 43 speaks a name
// change only for the focused object or the active window's frame. It does speak a notification object
// that becomes showing (AT-SPI's notification role, whatever the focus): each Say shows this zero-sized
// child, which draws nothing and takes no focus, anew with the sentence as its name.
class Announcer final : public QWidget {
  public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& sentence);
    // Its accessible name: the sentence said last. It is read when the object shows, so no name change
    // is sent beside the window's own announcement signal.
    const QString& Sentence() const { return sentence_; }

  private:
    QString sentence_;
};

}  // namespace platform::qt
