#pragma once
// The data move dialog (resource 138) of a palette window: a range of entries
// by number, "～", "番を", a destination, "番へ", and the operation: move,
// insert a copy, or delete. The list changes only on OK, which also
// re-applies inheritance, empties the palette clipboard and marks the palette
// changed.
#include "editor/stage/moveentries.h"
#include "editor/stage/paletteids.h"
#include "editor/stage/paletteops.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/dialog_win.h"

#include <cstdint>
#include <string>

class cDataMoveDlg : public cDialog {
public:
    // Over the list of a palette window, at its position (x, y).
    cDataMoveDlg(uint16_t resId, cWindow* parent, cWindowManager* manager, const cPaletteOps& palette, int x, int y);
    ~cDataMoveDlg() override { Destroy(); }

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // The destination takes part in a move and a copy, not in a delete.
    void UpdateDestEnable();

    cCtrlEditValArray<int32_t> m_EditVal{3};   // start, end, destination
    cCtrlComboArray<int32_t> m_Combo{1};       // operation
    cVector<cEdBlock>* m_lpBlockList = nullptr;
    cVector<cEdChara>* m_lpCharaList = nullptr;
    cVector<cEdItem>* m_lpItemList = nullptr;
    int32_t m_Stage = 0;
    int32_t m_EntryKind = 0;
    int32_t m_Count = 0;
    int32_t m_Start = 1;
    int32_t m_End = 1;
    int32_t m_Dest = 1;
    int32_t m_Operation = DataMoveMove;
    cVector<std::string> m_OperationNames;

private:
    cPaletteOps m_Palette;
};
