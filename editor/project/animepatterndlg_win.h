#pragma once
// cAnimePatternDlg: the animation pattern dialog "アニメパターン" (221), the
// modal editor of one animation's pattern rows. It edits a copy of the rows
// and writes them into the animation only on OK, so ｷｬﾝｾﾙ leaves the rows as
// they were whatever was inserted or deleted meanwhile. Its preview shows the
// current row's frame of the animation's sample.
#include "data/dbanime.h"
#include "editor/project/dbsubdlg_win.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrllist_win.h"

// Where the dialog was opened: the set page keeps "コマンドを実行する" to its
// free animations and shifts the flying animations' preview.
struct sPatternOrigin {
    bool fromSet = false;
    int previewShift = 0;
};

class cAnimePatternDlg : public cDbSubDlg {
public:
    cAnimePatternDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn, int centre,
                     cDbAnime* anime, sPatternOrigin origin);
    ~cAnimePatternDlg() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    void DrawPreview();

    cDbAnime* m_lpAnime;
    sPatternOrigin m_Origin;
    cVector<cDbAnimePattern> m_Work;
    cDbAnimePattern m_Edit;
    cCtrlList<cDbAnimePattern> m_List;
    CtrlListParam<cDbAnimePattern> m_ListParam;
    cCtrlCheckArray<int32_t> m_RunCommand{1};
    cCtrlEditValArray<int32_t> m_Values{2};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Preview{1};

private:
    void RefreshOthers();
};
