/*
 * Adds play and browse buttons to the bound rows of the third page. A click is matched to a row
 * number by looking its id up in the button id tables, and that row number then finds the combo or
 * path edit beside the button. Browsing writes only to the edit; the setting itself changes when
 * the window applies.
 */
#include "editor/project/syspagestocksound_win.h"

#include "app/appobjects_win.h"
#include "base/pathutil.h"
#include "editor/project/syssound.h"
#include "editor/project/systemids.h"
#include "ui/commondlg_win.h"
#include "ui/messagebox.h"

namespace {

const char* const PlayFailedText = "読み込み失敗！";

// The array size is deduced from the argument, so the search covers the whole table. The result is
// the row, or -1 when the id is not in it.
template <size_t N>
int RowOf(const uint16_t (&ids)[N], uint16_t id)
{
    for (size_t i = 0; i < N; ++i)
        if (ids[i] == id)
            return static_cast<int>(i);
    return -1;
}

}

cSysPageStockSound::cSysPageStockSound(cWindow* owner, cWindowManager* manager)
    : cSysPage(SysTabStockSound, owner, manager)
{
    // The names must be ready before BuildRows passes the list to the music combos.
    MakeDbNameList(m_MusicNames, Database.m_Bgms);
    BuildRows(SysPageRows(SysTabStockSound), &m_MusicNames);
    // One play button per music row and two buttons per sound row: 4 music rows and 17 sounds make
    // 38.
    m_Buttons.Reset(MusicRowCount + 2 * SoundRowCount);
    int n = 0;
    for (uint16_t id : MusicPlayIds)
        m_Buttons[n++].m_Param.Set(id);
    for (int i = 0; i < SoundRowCount; ++i) {
        m_Buttons[n++].m_Param.Set(SoundBrowseIds[i]);
        m_Buttons[n++].m_Param.Set(SoundPlayIds[i]);
    }
}

void cSysPageStockSound::RegisterPageCtrls()
{
    RegisterCtrlsButton(this, m_Buttons);
}

void cSysPageStockSound::OnPageCommand(uint16_t id, unsigned code)
{
    if (code != BN_CLICKED)
        return;
    int row = RowOf(MusicPlayIds, id);
    if (row >= 0) {
        PlayMusic(row);
        return;
    }
    row = RowOf(SoundBrowseIds, id);
    if (row >= 0) {
        BrowseSound(row);
        return;
    }
    row = RowOf(SoundPlayIds, id);
    if (row >= 0)
        PlaySound(row);
}

void cSysPageStockSound::PlayMusic(int row)
{
    cCtrlCombo<int32_t>* combo = FindCtrlCombo(m_Combos, MusicComboIds[row]);
    if (!combo)
        return;
    const int32_t entry = combo->GetData();
    // This check has to come before the entry is used as an index into the music list below.
    if (!MusicRowPlays(entry, Database.m_Bgms.Count()))
        return;
    BgmManager.SetTrack(0, Database.m_Bgms[entry].m_File.c_str());
    if (!BgmManager.Play(0, 0, 1, 0, 1))
        ErrorMessage("%s", PlayFailedText);
}

void cSysPageStockSound::BrowseSound(int row)
{
    cCtrlText* edit = FindCtrlText(m_Texts, SoundPathIds[row]);
    if (!edit)
        return;
    // The buffer starts empty and is as large as the edit's byte limit, so a chosen path fits the
    // field.
    char path[SoundPathBytes] = {};
    if (!OpenFileDialog(m_hWnd, path, sizeof path, "wave\\", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0", "wav", 0,
                        nullptr))
        return;
    // A file outside the project's drive has no path the game could use.
    if (!MakePathRelative(path))
        return;
    edit->SetText(path);
}

void cSysPageStockSound::PlaySound(int row)
{
    cCtrlText* edit = FindCtrlText(m_Texts, SoundPathIds[row]);
    if (!edit)
        return;
    std::string path;
    edit->GetText(path);
    if (!SoundPathPlays(path))
        return;
    if (!cMciSound::PlayFile(m_hWnd, &MciSound, 0, path, 0))
        ErrorMessage("%s", PlayFailedText);
}
