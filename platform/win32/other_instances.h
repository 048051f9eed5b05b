#pragma once

namespace platform {

// Presses 中止 in every other running instance of the program on this desktop (the user's session)
// whose 中止 a user could press now, that is with a schedule pending and no message box of its own
// open, as a click does (BM_CLICK, so the instance's own stop handler ends the schedule). Waits for
// each instance to handle the click (5 s at most for one that hangs) and returns how many schedules
// ended: 中止 disabled afterwards.
int StopOtherInstances();

}  // namespace platform
