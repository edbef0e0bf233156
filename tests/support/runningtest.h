#pragma once
// A test program that ends before its tests do names the test that was
// running: a crash, an exception nobody caught, an abort, an exit from inside
// a test, or the program's own time running out. The tests run with brief
// output (only failures are printed), so without this a shard that ends
// early names no test at all.
//
// The line it writes, to the standard error:
//   [  FAILED  ] Suite.Name: the test program ended here (what ended it)
// and the program's exit code is not 0, even after an exit(0).

// Installs the listener and the handlers; main calls it once, after
// InitGoogleTest. When TORVANE_TEST_SECONDS names a number, the program
// ends itself that many seconds after the call, naming the running test,
// before the test driver would end it without a word.
void NameTheRunningTestAtAnEarlyEnd();

// Ends the program, naming the running test, when it still runs the given
// seconds from now; a later call moves the end.
void EndTheProgramIn(double seconds);

// The place a report names, as the listener writes it (on the main thread
// only) and as a report reads it from any thread, a signal handler's
// included; the read is false when the place kept changing under it. For
// the tests of the listener.
void PublishTheRunningPlace(const char* where);
bool ReadTheRunningPlace(char* to, unsigned size);
