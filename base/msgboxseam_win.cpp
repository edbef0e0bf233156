#include "base/msgboxseam_win.h"

#include <cstdio>
#include <string>

const char* const TestMessageLogVariable = "TORVANE_TEST_MSGBOX_LOG";
const char* const TestMessageAnswerVariable = "TORVANE_TEST_MSGBOX_ANSWER";

namespace {

std::string EnvironmentValue(const char* name)
{
    char buf[MAX_PATH];
    DWORD n = GetEnvironmentVariableA(name, buf, sizeof buf);
    return n > 0 && n < sizeof buf ? std::string(buf, n) : std::string();
}

int AnswerFor(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
        return EnvironmentValue(TestMessageAnswerVariable) == "no" ? IDNO : IDYES;
    case MB_YESNOCANCEL: {
        const std::string answer = EnvironmentValue(TestMessageAnswerVariable);
        return answer == "no" ? IDNO : answer == "cancel" ? IDCANCEL : IDYES;
    }
    case MB_OKCANCEL:
        return EnvironmentValue(TestMessageAnswerVariable) == "no" ? IDCANCEL : IDOK;
    default:
        return IDOK;
    }
}

void Record(const std::string& file, const char* text, const char* caption)
{
    std::string line = caption ? caption : "";
    line += '\t';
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
    const std::string log = EnvironmentValue(TestMessageLogVariable);
    if (!log.empty()) {
        Record(log, text, caption);
        return AnswerFor(type);
    }
    return MessageBoxA(owner, text, caption, type);
}
