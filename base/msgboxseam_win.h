#pragma once
// The one place where the program shows a message box: the platform's error
// and question boxes, the framework's boxes, the exit question and the
// second-start notice all come here.
//
// Test switch (for the tests that run the whole program, tests/win): when
// the environment variable TORVANE_TEST_MSGBOX_LOG names a file, no box is
// shown. Each one is appended to that file as a line "caption<TAB>text"
// (a line break in the text written as the two characters \n) and answered
// at once: OK boxes with IDOK, question boxes with the button that
// TORVANE_TEST_MSGBOX_ANSWER names ("yes", the default, "no" or "cancel").
// Several answers separated by commas are given in turn: the box recorded
// as the log's n-th line takes the n-th, the last one standing for the rest.
// The program never sets these variables itself.
#include <windows.h>

// While the box is open every other shown, enabled top-level window of the
// thread is held disabled (cSystemDialogHold), also under the test switch.
int SystemMessageBox(HWND owner, const char* text, const char* caption, UINT type);

extern const char* const TestMessageLogVariable;      // "TORVANE_TEST_MSGBOX_LOG"
extern const char* const TestMessageAnswerVariable;   // "TORVANE_TEST_MSGBOX_ANSWER"
