#pragma once
// cDbPageAnimeSet: tab 0 "基本アニメセット", the animation sets (dialog 212,
// list 1159, entry 0 shown). A set has three frame offsets and four fixed
// animations (list 1160: 立ち, 立ち移動, 飛行, 飛行移動). The sample graphic
// of the set lives in its first animation; before the rows of another
// animation are edited (編集 1067 or a double click on 1160), that animation
// receives a copy of the sample. The preview plays the animation of the
// current row of 1160, the two flying ones shifted by the flying offset.
#include "data/dbanimeset.h"
#include "editor/project/animesample_win.h"
#include "editor/project/dbinnerlist_win.h"
#include "editor/project/dbpageof_win.h"

class cAnimePatternDlg;

class cDbPageAnimeSet : public cDbPageOf<cDbAnimeSet> {
public:
    cDbPageAnimeSet(cWindow* owner, cWindowManager* manager);
    ~cDbPageAnimeSet() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnIdle() override;
    void DrawPreview(int step) override;
    // A sample kind passed on the way enables the frame and the picker as it would.
    void ShowPassedChoice(uint16_t id) override;

    cAnimePatternDlg* m_lpPatternDlg = nullptr;

protected:
    void RegisterPageCtrls() override;
    void UpdateHook() override;
    void OnPageCommand(uint16_t id, unsigned code) override;

private:
    void EditAnime();
    // The row of 1160 that the preview plays.
    int AnimeRow() const;
    const cDbAnime* StoredSample() const;

    cAnimeSample m_Sample;
    cDbInnerList<cDbAnime> m_Animes;
    CtrlListParam<cDbAnime> m_AnimesParam;
    cCtrlEditValArray<int32_t> m_Shifts{3};
    cCtrlButton m_EditButton;
};
