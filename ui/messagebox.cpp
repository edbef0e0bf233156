/*
 * Formats printf-style texts into a bounded buffer and passes them to the platform's error or
 * debug box. The variadic functions share FormatMessageTextV, each pairing va_start with va_end
 * around it.
 */
#include "ui/messagebox.h"

#include "base/log.h"
#include "base/platform.h"

#include <cstdio>

namespace {

constexpr int IdOk = 1;

}

std::string FormatMessageTextV(const char* format, va_list args)
{
    char buf[MessageTextSize];
    int n = vsnprintf(buf, sizeof buf, format, args);
    // A cut text is no failure: n is then the full length, 1024 or more. A negative n means buf
    // cannot be relied on, so the text becomes empty.
    if (n < 0)
        buf[0] = 0;
    return buf;
}

std::string FormatMessageText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatMessageTextV(format, args);
    va_end(args);
    return text;
}

int ErrorBox(const char* text)
{
    ShowErrorBox(text);
    return IdOk;
}

int ErrorMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatMessageTextV(format, args);
    va_end(args);
    return ErrorBox(text.c_str());
}

int DebugMessage(const char* format, ...)
{
    if (!DebugLogOn())
        return 0;
    va_list args;
    va_start(args, format);
    std::string text = FormatMessageTextV(format, args);
    va_end(args);
    // Also 0 when ShowDebugBox returns false, so a result of 0 does not prove that the switch is
    // off.
    return ShowDebugBox(text) ? IdOk : 0;
}

void OutOfMemory()
{
    ErrorBox("メモリが不足しています！");
    Platform().RequestClose();
}
