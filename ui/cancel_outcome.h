#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "model/stop_answer.h"

namespace ui {

// What --cancel learnt from the running instances it asked, one at a time.
class CancelOutcome {
  public:
    // The instance in process `pid` answered.
    void Add(int64_t pid, model::StopAnswer answer);
    // The instance in process `pid` could not be asked or gave no answer (another user's or an
    // elevated process, a name that is not the program's, no reply in time); `reason` in the system's
    // words (GBK). It is not counted as having nothing pending.
    void AddUnreachable(int64_t pid, std::string_view reason);
    // Process `pid` looked like an instance (a window of the program's class, a name of its instances)
    // but runs another program: not counted, and said.
    void AddNotThisProgram(int64_t pid);

    int Stopped() const { return stopped_; }
    // 0 when at least one schedule ended, 1 otherwise: nothing pending, a task already being carried
    // out, or no instance that could be reached.
    int ExitCode() const { return stopped_ > 0 ? 0 : 1; }
    // What the caller says about every instance that was not stopped for a reason other than having
    // nothing pending, one line each (GBK, each line ending in "\n"); empty when there is nothing to say.
    core::Text Report() const;

  private:
    // One line: "进程 ", the process id, "：" and `what`.
    void Say(int64_t pid, std::string_view what);

    int stopped_ = 0;
    std::vector<core::Text> lines_;
};

// Said by an instance that could not take its name on the user's session bus (Linux): no --cancel can
// reach it. `taken`: another connection owns the name.
core::Text UnregisteredInstanceNotice(std::string_view name, bool taken);
// Said by --cancel when there is no session bus to look for instances on (Linux).
core::Text NoSessionBusNotice();

}  // namespace ui
