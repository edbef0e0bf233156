#pragma once
// The condition chooser "条件" (dialog 170): one button per condition kind.
// A button stores its kind in the condition and runs that kind's dialog;
// the chooser ends with that dialog's result. An existing condition goes
// straight to the dialog of its own kind, so the chooser is never seen.
#include "editor/entries/conddlg_win.h"
#include "ui/ctrlarray.h"
#include "ui/ctrlregistry.h"

class cCondChooserDlg : public cCondDlg {
public:
    // Built by a condition list's row edit: parent is the page owning the
    // list, centreOn the list.
    cCondChooserDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn, int centre,
                    const CondEditParam& param);
    ~cCondChooserDlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The parent page's lists are redrawn under the chooser.
    void OnPaint() override;

    cWindow* m_lpParentClass = nullptr;

private:
    cCtrl* m_lpCentreOn = nullptr;
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Buttons{7};
};
