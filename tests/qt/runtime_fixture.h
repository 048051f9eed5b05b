#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string_view>
#include <vector>

#include "model/event_sink.h"
#include "platform/qt/native_text.h"
#include "platform/qt/program_windows.h"
#include "ui/window_tables.h"

namespace qt_tests {

using model::ControlId;
using model::EventKind;

// What the runtime told the program, in order.
struct Heard {
    ControlId id;
    EventKind kind;
};

class RecordingSink final : public model::EventSink {
  public:
    void OnCreated() override { created = true; }
    void OnEvent(ControlId id, EventKind kind) override {
        heard.push_back({id, kind});
        if (onEvent) onEvent(id, kind);
    }
    void OnFilesReceived(std::string_view text) override { files.emplace_back(text); }

    int Count(ControlId id, EventKind kind) const {
        int count = 0;
        for (const Heard& h : heard) count += h.id == id && h.kind == kind;
        return count;
    }

    bool created = false;
    std::vector<Heard> heard;
    std::vector<core::Text> files;
    std::function<void(ControlId, EventKind)> onEvent;
};

// The real window tables loaded into a Qt window runtime, with a recording sink.
class RuntimeTest : public testing::Test {
  protected:
    void SetUp() override {
        runtime = std::make_unique<platform::qt::ProgramWindows>();
        runtime->SetSink(&sink);
        ASSERT_NE(runtime->Load(ui::MainWindowDescription()), nullptr);
        ASSERT_NE(runtime->Load(ui::WarningWindowDescription()), nullptr);
    }
    void TearDown() override {
        runtime->SetSink(nullptr);
        runtime.reset();
    }

    // A GBK text as Qt shows it, for messages.
    static QString Show(std::string_view gbk) { return platform::qt::GbkToQString(gbk); }

    RecordingSink sink;
    std::unique_ptr<platform::qt::ProgramWindows> runtime;
};

// GBK bytes of a UTF-8 literal (the tests' sources keep literals in UTF-8).
inline core::Text Gbk(const char* utf8) {
    return platform::qt::Utf8ToGbk(utf8);
}

}  // namespace qt_tests
