/*
 * Edits the code text of a command and lets the author rename common and stage variables on the
 * way. The two combos only pick a variable to rename; their choices live in the dialog, not in the
 * command. A rename button goes through OnOwnCommand to Rename, which rebuilds the rows of that
 * scope. CanApply runs the expression checker on the text.
 */
#include "editor/flows/cmdcodedlg_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/edcommand.h"
#include "data/gvalinfo.h"
#include "data/stage.h"
#include "editor/shared/renamevariable_win.h"
#include "editor/flows/cmdcodeids.h"
#include "editor/flows/exprchecker.h"
#include "ui/ctrlregistry.h"
#include "ui/messagebox.h"

namespace {

// Scope 0 gives the common names; every other value gives those of the current stage.
const cVector<cVarName>& VariableNames(int scope)
{
    if (scope == 0)
        return CommonVarNames;
    return ProgramStage().m_VarNameList;
}

}

cCmdCodeDlg::cCmdCodeDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                         cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre), m_Random(GetTickCount())
{
    if (IsNew()) {
        Command().time = 0;
        Command().parallel = 1;
    }
    MakeRows(0);
    MakeRows(1);
    m_Text[0].m_Param.Set(CmdCodeTextId, &Command().text, CmdCodeTextLimit, 0);
    // Offset 1 matches MakeRows, which leaves out entry 0: row 0 stands for variable 1, the
    // initial choice.
    m_Combos[0].m_Param.SetList(CmdCodeCommonVarId, &m_CommonVar, &m_CommonRows, 1);
    m_Combos[1].m_Param.SetList(CmdCodeStageVarId, &m_StageVar, &m_StageRows, 1);
    m_Buttons[0].m_Param.Set(CmdCodeCommonRenameId);
    m_Buttons[1].m_Param.Set(CmdCodeStageRenameId);
}

void cCmdCodeDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsText(this, m_Text);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsButton(this, m_Buttons);
    FinishInit();
}

void cCmdCodeDlg::MakeRows(int scope)
{
    const cVector<cVarName>& names = VariableNames(scope);
    cVector<std::string>& rows = scope == 0 ? m_CommonRows : m_StageRows;
    rows.clear();
    // Entry 0 gets no row, so a list of three names gives two rows, for variables 1 and 2.
    for (int i = 1; i < names.Count(); ++i)
        rows.push_back(VarListText(i, names[i].name));
}

int cCmdCodeDlg::CanApply()
{
    std::string text;
    // The text comes from the control, as the author sees it now, not from the command's stored
    // copy.
    m_Text[0].m_Ctrl.GetText(text);
    cExprChecker checker([](const std::string& message) { ErrorBox(message.c_str()); },
                         [this] { return m_Random.Next(); });
    return checker.CheckExpression(text, nullptr);
}

int cCmdCodeDlg::OnOwnCommand(uint16_t id)
{
    switch (id) {
    case CmdCodeCommonRenameId:
        Rename(0);
        return 1;
    case CmdCodeStageRenameId:
        Rename(1);
        return 1;
    default:
        return 0;
    }
}

void cCmdCodeDlg::Rename(int scope)
{
    cCtrlCombo<int16_t>& combo = m_Combos[scope].m_Ctrl;
    const int position = combo.GetCurSel();
    // Turns the row back into a variable number: row 4 is variable 5. With no row selected, 0 is
    // passed.
    if (!RenameVariable(scope, position < 0 ? 0 : position + 1, &combo, &m_Buttons[scope].m_Ctrl))
        return;
    MakeRows(scope);
    // The combo reads the vector that MakeRows has just rebuilt, so refilling it earlier would
    // show the old name.
    combo.Refill();
}
