#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "model/controls.h"
#include "model/event_sink.h"
#include "model/window_description.h"
#include "platform/qt/announcer.h"
#include "platform/qt/draw_colors.h"
#include "platform/qt/dropped_path_memory.h"

class QStyle;
class QTimer;

namespace platform::qt {

using model::ControlId;

// The program's windows built from their descriptions with Qt Widgets, and the control properties over
// them. Controls are addressed by ControlId; MainWindow and WarningWindow address the windows. Reads of
// a control that does not exist (never created, or its window gone) give the empty value; writes to it
// are ignored.
//
// Every length is a logical pixel of the tables; Qt's high-DPI scaling maps them to the screen.
class ProgramWindows final : public QObject, public model::Controls {
  public:
    ProgramWindows();
    ~ProgramWindows() override;
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Receives the controls' events; may be null (events are then dropped).
    void SetSink(model::EventSink* sink) { sink_ = sink; }

    // Creates the window of `description` (MainWindow or WarningWindow) with its controls, hidden
    // whatever its visible setting; its timers run from now. Null when that window exists already.
    QWidget* Load(const model::WindowDescription& description);
    // Calls the sink's created handler; the program then shows the main window.
    void NotifyCreated();

    // The widget of a control or window; null when it does not exist.
    QWidget* Widget(ControlId id) const;
    bool AnyWindowAlive() const;

    // The dropped path's exact form, which SetText restores from its GBK form.
    DroppedPathMemory& DroppedPath() { return droppedPath_; }

    bool Visible(ControlId id) const override;
    void SetVisible(ControlId id, bool visible) override;
    bool Disabled(ControlId id) const override;
    void SetDisabled(ControlId id, bool disabled) override;
    core::Text Caption(ControlId id) const override;
    void SetCaption(ControlId id, std::string_view caption) override;
    core::Text GetText(ControlId id) const override;
    void SetText(ControlId id, std::string_view text) override;
    int32_t SelectedItem(ControlId id) const override;
    void SetSelectedItem(ControlId id, int32_t index) override;
    void AddItem(ControlId id, std::string_view text, int32_t value) override;
    void Clear(ControlId id) override;
    bool Checked(ControlId id) const override;
    int32_t Period(ControlId id) const override;
    void SetPeriod(ControlId id, int32_t milliseconds) override;
    void Announce(ControlId id) override;

    // The desktop's palette changed: in high contrast (IsHighContrast) the windows and controls are drawn
    // in its colours, else in the tables'. Read at start and on each change of the application palette.
    void FollowDesktopPalette();
    bool HighContrast() const { return highContrast_; }

    // A top-level window of the program is being closed (its close button, Esc, or a destruction
    // request): the sink hears Destroyed while it still exists, then it goes.
    void OnWindowClosing(ControlId window);

  protected:
    // The window-level keys (Esc, Enter), the typing rules of the number boxes, and the timer ticks.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

  private:
    struct ControlRecord {
        QPointer<QWidget> widget;
        const model::ControlDescription* row = nullptr;
        ControlId window = ControlId::None;  // the top-level window the control belongs to
        QTimer* timer = nullptr;             // timers: the system timer behind the control
        int32_t period = 0;                  // timers: stored period, ms
        bool running = false;                // timers: armed
        bool tickQueued = false;             // timers: a tick waits to be dispatched
    };
    struct WindowRecord {
        QPointer<QWidget> widget;       // the top-level window
        QPointer<QWidget> client;       // its client area: the parent of its controls
        QPointer<Announcer> announcer;  // speaks its announcements to a screen reader
        const model::WindowDescription* description = nullptr;
    };

    void CreateControls(const WindowRecord& window);
    void ConnectEvents(const model::ControlDescription& row, QWidget* widget);
    void ArmTimer(ControlRecord& record, int32_t period);
    void OnTimerFired(ControlId id);
    void ShowTopLevel(WindowRecord& window);
    void ForgetWindow(ControlId window);
    bool HandleKey(QWidget* target, QKeyEvent* key);
    void UpdateAccessibleName(const ControlRecord& record);
    // A window without a title is read as the program's title, "：" and its labels' texts in reading
    // order: "禾舟定时关机1.0：15秒后自动执行任务".
    QString UntitledWindowName(ControlId window) const;
    // What a screen reader is told when `record`'s control is announced.
    QString AnnouncementText(const ControlRecord& record) const;
    DrawColors WindowColors(const model::WindowDescription& description) const;
    void ApplyStyle(QWidget* window);
    static void SetStyleOfAll(QWidget* window, QStyle* style);

    ControlRecord* Find(ControlId id);
    const ControlRecord* Find(ControlId id) const;
    WindowRecord* WindowOf(ControlId id);
    const WindowRecord* WindowOf(ControlId id) const;
    // The program's window `widget` lies in; None for any other.
    ControlId WindowIdOfWidget(const QWidget* widget) const;
    const ControlRecord* RecordOfWidget(const QObject* widget) const;

    model::EventSink* sink_ = nullptr;
    std::array<ControlRecord, model::kControlCount> controls_{};
    WindowRecord main_{};
    WindowRecord warning_{};
    DroppedPathMemory droppedPath_;
    QPalette desktopPalette_;
    bool highContrast_ = false;
    QPointer<QStyle> highContrastStyle_;  // made at the first need; a child of this object
};

}  // namespace platform::qt
