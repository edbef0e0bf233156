#include "ui/ctrlregistry.h"

#include "app/log.h"
#include "app/platform.h"

void ReportMissingCtrlId(uint16_t id)
{
    WriteReportAndDebug("コントロールID 【%u】 が見つかりません！", static_cast<unsigned>(id));
    Platform().RequestClose();
}
