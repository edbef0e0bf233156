#pragma once
// The change handling of a text control as a pure function: given what the
// edit now holds, the selection and the text last accepted, it returns the
// text to write back and the selection to restore. Lines longer than the line
// limit are wrapped; more lines than allowed refuse the change.
#include <string>

struct sTextLimits {
    int bufferSize = 4096;   // read limit in bytes including the terminator
    int dbcs = 0;            // lengths in characters (a Shift-JIS pair is one, a line feed none)
    int lineLimit = 1024;    // longest line
    int maxLines = 32;
};

// Bytes a text control reads: twice the buffer less one for double-byte
// counting, never more than the read buffer holds.
int TextReadLimit(const sTextLimits& limits);

// Length of a text as the limits count it.
int TextLength(const std::string& text, int dbcs);

// Lines of a text: 0 when empty, else 1 + its line feeds.
int TextLineCount(const std::string& text);

struct sTextChange {
    std::string text;   // what the edit shows afterwards
    int start = 0;
    int end = 0;
};

// read: the edit's text (already cut to the read limit); start, end: the
// selection after the keystroke; accepted: the text last accepted;
// backspaceDown: the Backspace key is held; attaching: the control is being
// bound to its text (no keystroke to refuse: the text is cut instead).
sTextChange LimitTextChange(const sTextLimits& limits, const std::string& read, int start, int end,
                            const std::string& accepted, bool backspaceDown, bool attaching);
