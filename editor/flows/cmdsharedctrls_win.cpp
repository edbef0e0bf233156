/*
 * Ties run time, clone factor and parallel check to the command's own fields, so the command must
 * outlive the controls. Bind sets the parameters that Register then hands to the dialog.
 */
#include "editor/flows/cmdsharedctrls_win.h"

#include "data/edcommand.h"
#include "editor/flows/flowcmdids.h"
#include "ui/dialog_win.h"

void cCmdSharedCtrls::Bind(cEdCommand& command)
{
    m_Times[0].m_Param.Set(CmdTimeId, &command.time, int16_t(1), int16_t(9999), CmdTimeSpinId, int16_t(1));
    m_Times[1].m_Param.Set(CmdCloneId, &command.timeClone, int16_t(-500), int16_t(500), CmdCloneSpinId, int16_t(1));
    m_Parallel[0].m_Param.Set(CmdParallelId, &command.parallel);
}

void cCmdSharedCtrls::Register(cDialog* dialog)
{
    RegisterCtrlsEditVal(dialog, m_Times);
    RegisterCtrlsCheck(dialog, m_Parallel);
}
