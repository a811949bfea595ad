#pragma once
// Background work below the window: a worker of the same priority as the
// GUI thread takes its core on a machine with few free cores, and typing
// waits for it.

namespace gridvane {

// Puts the calling thread below the program's main thread (on Windows below
// normal, on Linux ten steps nicer); calling it again, or from a thread a
// lowered one made, lowers it no further.
void LowerThisThreadsPriority();
// Puts the calling thread as low as a thread goes: for a helper beside a
// thread that does the same work (and goes on with it while the helper
// waits), so that the helper uses only time nothing else wants.
void GiveThisThreadTheLowestPriority();

}  // namespace gridvane
