#pragma once
// cDbPageAnime: tab 1 "アニメ", the free animations (dialog 226, list 1160):
// a name, the sample graphic with its live preview, and "パターンの編集"
// 1226, which opens the pattern dialog on the edit copy while every managed
// window is disabled. After every command the animation player is loaded
// with the edit copy's rows, so the preview starts again from its first row.
#include "data/dbanime.h"
#include "editor/project/animesample_win.h"
#include "editor/project/dbpageof_win.h"

class cAnimePatternDlg;

class cDbPageAnime : public cDbPageOf<cDbAnime> {
public:
    cDbPageAnime(cWindow* owner, cWindowManager* manager);
    ~cDbPageAnime() override { Destroy(); }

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
    void EditPattern();
    const cDbAnime* StoredEntry() const;

    cAnimeSample m_Sample;
    cCtrlButton m_EditButton;
};

// Loads the global animation player with the rows of an animation.
void LoadAnimePlayer(const cDbAnime& anime);
// The player's frame for a preview: advanced first with a non-zero step; 0
// while the player holds no pattern.
int AnimePlayerFrame(int step);
