/*
 * Sends each text to the platform's message box under a fixed caption; the debug box follows the
 * same switch as the debug log.
 */
#include "base/messagebox.h"

#include "base/log.h"
#include "base/platform.h"

const char* const ErrorCaption = "エラー";
const char* const WarningCaption = "警告";

void ShowErrorBox(const std::string& text)
{
    Platform().ShowMessage(text, ErrorCaption);
}

void ShowWarningBox(const std::string& text)
{
    Platform().ShowMessage(text, WarningCaption);
}

bool ShowDebugBox(const std::string& text)
{
    if (!DebugLogOn())
        return false;
    Platform().ShowMessage(text, ErrorCaption);
    return true;
}
