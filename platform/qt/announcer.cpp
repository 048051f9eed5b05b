// Sentences spoken to a screen reader without taking the focus: a notification-role child that shows
// itself anew with each sentence as its name.
#include "platform/qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace platform::qt {
namespace {

class NotificationInterface final : public QAccessibleWidget {
  public:
    explicit NotificationInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Announcer*>(object())->Sentence();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object) {
    auto* announcer = dynamic_cast<Announcer*>(object);
    return announcer != nullptr ? new NotificationInterface(announcer) : nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    static_cast<void>(installed);
    setObjectName(QStringLiteral("HezhouTimer.Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Say(const QString& sentence) {
    // Hidden first: the reader hears a notification as it becomes showing, so the same sentence twice
    // is spoken twice.
    hide();
    sentence_ = sentence;
    show();
}

}  // namespace platform::qt
