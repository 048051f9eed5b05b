// How screen readers read the program's lists, labels and untitled windows through AT-SPI: the
// accessible interfaces that name them as the Windows edition does.
#include "platform/qt/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <utility>

namespace platform::qt {
namespace {

// Marks the combo boxes this interface is for.
constexpr char kNamedProperty[] = "hezhou.namedComboBox";
// The name a quietly named label is read by.
constexpr char kReadNameProperty[] = "hezhou.readName";

class NamedComboBox final : public QAccessibleWidget {
  public:
    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                if (!combo()->accessibleName().isEmpty()) return combo()->accessibleName();
                return combo()->currentText();
            case QAccessible::Value:
                return combo()->currentText();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return combo()->lineEdit() != nullptr ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->lineEdit() != nullptr)
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        if (child->object() == combo()->view()) return 0;
        if (combo()->lineEdit() != nullptr && child->object() == combo()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = combo()->view()->isVisible();
        state.editable = combo()->isEditable();
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (combo()->view()->isVisible()) {
            combo()->hidePopup();
            return;
        }
        combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QComboBox* combo() const { return static_cast<QComboBox*>(object()); }
};

QAccessibleInterface* NamedComboBoxFactory(const QString&, QObject* object) {
    auto* combo = qobject_cast<QComboBox*>(object);
    if (combo == nullptr || !combo->property(kNamedProperty).toBool()) return nullptr;
    return new NamedComboBox(combo);
}

class QuietLabel final : public QAccessibleWidget {
  public:
    explicit QuietLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return object()->property(kReadNameProperty).toString();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* QuietLabelFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label == nullptr || !label->property(kReadNameProperty).isValid()) return nullptr;
    return new QuietLabel(label);
}

// Holds the function that names a quietly named window, as a child of the window.
class WindowNameSource final : public QObject {
  public:
    WindowNameSource(QObject* window, std::function<QString()> name)
        : QObject(window), name_(std::move(name)) {}
    QString Name() const { return name_(); }

  private:
    std::function<QString()> name_;
};

// Marks the windows named by a WindowNameSource.
constexpr char kQuietWindowProperty[] = "hezhou.quietWindow";

const WindowNameSource* NameSourceOf(const QObject* window) {
    for (const QObject* child : window->children()) {
        // dynamic_cast: the source declares no meta-object of its own.
        if (const auto* source = dynamic_cast<const WindowNameSource*>(child)) return source;
    }
    return nullptr;
}

class QuietWindow final : public QAccessibleWidget {
  public:
    explicit QuietWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            if (const WindowNameSource* source = NameSourceOf(object())) return source->Name();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* QuietWindowFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->isWindow() || !widget->property(kQuietWindowProperty).toBool())
        return nullptr;
    return new QuietWindow(widget);
}

}  // namespace

void NameWindowQuietly(QWidget* window, std::function<QString()> name) {
    static const bool installed = [] {
        QAccessible::installFactory(QuietWindowFactory);
        return true;
    }();
    static_cast<void>(installed);
    new WindowNameSource(window, std::move(name));
    window->setProperty(kQuietWindowProperty, true);
}

void NameLabelQuietly(QLabel* label, const QString& fixedName) {
    static const bool installed = [] {
        QAccessible::installFactory(QuietLabelFactory);
        return true;
    }();
    static_cast<void>(installed);
    label->setProperty(kReadNameProperty, fixedName);
    label->setAccessibleName(fixedName);
}

void SetLabelReadName(QLabel* label, const QString& shownName) {
    label->setProperty(kReadNameProperty, shownName);
}

bool IsNamedQuietly(const QLabel* label) {
    return label->property(kReadNameProperty).isValid();
}

void NameComboBoxByItsAccessibleName(QComboBox* combo) {
    static const bool installed = [] {
        QAccessible::installFactory(NamedComboBoxFactory);
        return true;
    }();
    static_cast<void>(installed);
    combo->setProperty(kNamedProperty, true);
}

}  // namespace platform::qt
