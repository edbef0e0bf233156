#pragma once
// The value-input dialog (resource 101): one integer within a range, with an
// up-down control. The variable is written only on "OK".
#include "ui/ctrleditval_win.h"
#include "ui/ctrlregistry.h"
#include "ui/inputdlg_win.h"

#include <cstdint>
#include <string>

class cValueInputDlg : public cInputDlg {
public:
    // Centred over a control (or at its corner without the centre flag).
    cValueInputDlg(cWindow* owner, cWindowManager* manager, int32_t* value, int32_t minimum, int32_t maximum,
                   const char* caption, cCtrl* centreOn, int centre);
    // At a saved position.
    cValueInputDlg(cWindow* owner, cWindowManager* manager, int32_t* value, int32_t minimum, int32_t maximum,
                   const char* caption, int x, int y);
    ~cValueInputDlg() override { Destroy(); }


    int32_t* m_lpValue = nullptr;
    cCtrlEditValArray<int32_t> m_Edit{ 1 };

protected:
    void RegisterEdit() override { RegisterCtrlsEditVal(this, m_Edit); }

private:
    void Bind(int32_t* value, int32_t minimum, int32_t maximum, const char* caption);
};

// Run the dialog modally: 1 when the author confirmed (value then holds the
// new number), 0 when cancelled, closed, or the dialog could not be made.
// The flags take the other managed windows away while it runs (DoModal).
int RunValueInputDlg(cWindow* owner, cWindowManager* manager, int32_t* value, int32_t minimum, int32_t maximum,
                     const char* caption, cCtrl* centreOn, int centre);
int RunValueInputDlgAt(cWindow* owner, cWindowManager* manager, int32_t* value, int32_t minimum, int32_t maximum,
                       const char* caption, int x, int y, int othersFlags = 0);
