#pragma once
// What both start-up programs share: they quit once their window has been
// painted for the first time, and can tell how long that took.

class QWidget;

namespace gridvane::bench {

// Starts the clock; call first thing in main().
void StartClock();

// Quits the event loop right after the first paint of `window`: the paint
// event posts the quit, which runs once the whole window has been drawn
// and flushed. With `report`, prints the time from StartClock to that
// paint and the CPU time the process has used by then on standard output. Gives up with exit status 2 should the window
// never be painted.
void QuitAfterFirstPaint(QWidget& window, bool report);

// Whether the command line asks for the report ("--report").
bool ReportAsked(int argc, char** argv);

}  // namespace gridvane::bench
