#include "editor/flows/cmdshotctrls_win.h"

#include "app/appobjects_win.h"
#include "data/cmdnames.h"
#include "data/entrynames.h"
#include "editor/flows/cmdrowlists.h"
#include "editor/shared/playcombosound_win.h"

void ApplyParamUpdate(cCmdCtrlSet& ctrls, const sParamUpdate& update, const uint16_t (&labels)[3],
                      const uint16_t (&edits)[3])
{
    for (int k = 0; k < 3; ++k) {
        const sParamSlotState& slot = update.slots[k];
        ctrls.SetText(labels[k], slot.label);
        ctrls.Enable(edits[k], slot.enabled);
        if (update.setRanges)
            ctrls.SetEditRange(edits[k], slot.minimum, slot.maximum);
        if (update.setDefaults)
            ctrls.SetEditValue(edits[k], update.defaults[k]);
    }
}

const char* const* ItemPaletteTable()
{
    return StageEdit.m_EditSource == EditSourceCommonPalette ? ItemPalNamesCommon : ItemPalNamesAll;
}

void MakeItemPaletteRows(cVector<std::string>& rows, int palette)
{
    if (palette == 1)
        MakeEntryRows(rows, CommonPalette.items);
    else if (palette == 2)
        MakeEntryRows(rows, Stage.m_StgItemList);
    else
        rows.Reset(0);
}

const char* const* SummonPaletteTable()
{
    return StageEdit.m_EditSource == EditSourceCommonPalette ? CommonPaletteNames : PaletteNames;
}

void MakeSummonRows(cVector<std::string>& rows, eSummonKind kind, int palette)
{
    const bool stage = palette == 1;
    switch (kind) {
    case SummonBlock:
        if (stage)
            MakeEntryRows(rows, Stage.m_StgBlockList);
        else
            MakeEntryRows(rows, CommonPalette.blocks);
        break;
    case SummonChara:
        if (stage)
            MakeEntryRows(rows, Stage.m_StgCharaList);
        else
            MakeEntryRows(rows, CommonPalette.charas);
        break;
    case SummonItem:
        if (stage)
            MakeEntryRows(rows, Stage.m_StgItemList);
        else
            MakeEntryRows(rows, CommonPalette.items);
        break;
    }
}

void PlaySoundOnSelect(HWND dialog, cCmdCtrlSet& ctrls, WPARAM wParam)
{
    constexpr uint16_t SoundId = 1131;
    if (LOWORD(wParam) == SoundId && HIWORD(wParam) == CBN_SELCHANGE)
        PlayComboSound(dialog, ctrls.m_Combo16, SoundId);
}
