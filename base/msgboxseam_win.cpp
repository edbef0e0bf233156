/*
 * Shows a message box, or records it in a file and answers it from a list when the environment
 * names a log. No counter is kept in memory: the number of lines already in the log picks the
 * answer, so the sequence goes on across runs that share a log.
 */
#include "base/msgboxseam_win.h"

#include "base/windowhold_win.h"

#include <cstdio>
#include <string>

const char* const TestMessageLogVariable = "TORVANE_TEST_MSGBOX_LOG";
const char* const TestMessageAnswerVariable = "TORVANE_TEST_MSGBOX_ANSWER";

namespace {

std::string EnvironmentValue(const char* name)
{
    char buf[MAX_PATH];
    DWORD n = GetEnvironmentVariableA(name, buf, sizeof buf);
    // When the buffer is too small the call returns the size it needs, so an overlong value counts
    // as unset.
    return n > 0 && n < sizeof buf ? std::string(buf, n) : std::string();
}

int LinesOf(const std::string& file)
{
    int lines = 0;
    // A log that does not exist yet counts as 0 lines and so takes the first answer.
    if (FILE* f = fopen(file.c_str(), "rb")) {
        int c;
        while ((c = fgetc(f)) != EOF)
            lines += c == '\n';
        fclose(f);
    }
    return lines;
}

// The answer of the box that becomes the log's next line.
std::string AnswerWord(const std::string& log)
{
    const std::string answers = EnvironmentValue(TestMessageAnswerVariable);
    int skip = LinesOf(log);
    size_t start = 0;
    // With "yes,no" and 3 lines logged, the first comma moves start to 4, no second one is found,
    // and "no" stands for the rest.
    for (size_t comma; skip > 0 && (comma = answers.find(',', start)) != std::string::npos; --skip)
        start = comma + 1;
    return answers.substr(start, answers.find(',', start) - start);
}

int AnswerFor(UINT type, const std::string& log)
{
    const std::string word = AnswerWord(log);
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
        return word == "no" ? IDNO : IDYES;
    case MB_YESNOCANCEL:
        return word == "no" ? IDNO : word == "cancel" ? IDCANCEL : IDYES;
    case MB_OKCANCEL:
        return word == "no" || word == "cancel" ? IDCANCEL : IDOK;
    default:
        return IDOK;
    }
}

void Record(const std::string& file, const char* text, const char* caption)
{
    std::string line = caption ? caption : "";
    line += '\t';
    // A raw line break would count as one more box in LinesOf and shift the answers that follow.
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '\n')
            line += "\\n";
        else
            line += *p;
    }
    line += '\n';
    if (FILE* f = fopen(file.c_str(), "ab")) {
        fwrite(line.data(), 1, line.size(), f);
        fclose(f);
    }
}

}

int SystemMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    // A box waits for its answer: no other window of the program may act
    // meanwhile (a click there could close or delete what the box's caller
    // still works on).
    const cSystemDialogHold held(owner);
    const std::string log = EnvironmentValue(TestMessageLogVariable);
    if (!log.empty()) {
        // The answer comes before the record, because the new line would already move AnswerWord
        // on to the next word.
        const int answer = AnswerFor(type, log);
        Record(log, text, caption);
        return answer;
    }
    return MessageBoxA(owner, text, caption, type);
}
