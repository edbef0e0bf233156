/*
 * Sends the same message, with the missing id in decimal, to two outputs, then requests the close
 * and returns.
 */
#include "ui/ctrlregistry.h"

#include "base/log.h"
#include "base/platform.h"
#include "ui/messagebox.h"

void ReportMissingCtrlId(uint16_t id)
{
    WriteReport("コントロールID 【%u】 が見つかりません！", static_cast<unsigned>(id));
    DebugMessage("コントロールID 【%u】 が見つかりません！", static_cast<unsigned>(id));
    Platform().RequestClose();
}
