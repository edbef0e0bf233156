/*
 * Shows the rows of AdvancedPageRows through the base page and ties each vanish margin to its
 * switch.
 */
#include "editor/stage/stageadvancedpage_win.h"

#include "editor/stage/stagesettingsids.h"

cStageAdvancedPage::cStageAdvancedPage(cWindow* owner, cWindowManager* manager)
    : cStageFieldPage(StageAdvancedPageDlgId, AdvancedPageRows(), owner, manager)
{
}

void cStageAdvancedPage::UpdateEnable()
{
    for (int i = 0; i < VanishRowCount; ++i) {
        // Switch and margin are paired by offset, so both id ranges must run consecutively in the
        // same edge order.
        const int on = m_Fields.IsChecked(static_cast<uint16_t>(FirstVanishCheckId + i)) ? 1 : 0;
        if (cCtrlEditVal<int32_t>* margin = m_Fields.Edit(static_cast<uint16_t>(FirstVanishEditId + i)))
            margin->Enable(on);
    }
}
