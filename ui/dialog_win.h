#pragma once
// cDialog: a window built from a dialog resource, run modally, modelessly or
// as a property-sheet page. It holds the list of its bound controls (which
// are members of the derived class), its canvas picture and its own two
// scroll bars, and its keyboard-hook holder.
#include "base/containers.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlscroll_win.h"
#include "ui/hook_win.h"
#include "ui/othersaway_win.h"
#include "ui/settledchoice_win.h"
#include "ui/window_win.h"

#include <functional>

class cPropWnd;

// The control ids of a dialog's own scroll bars (1008 and 1009 from start-up).
void SetDialogScrollBarIds(uint16_t horizontal, uint16_t vertical);

class cDialog : public cWindow {
public:
    cDialog(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager);
    // At a saved position (the small input dialogs).
    cDialog(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, int savedX, int savedY);
    // Over a control: centred on it with the centre flag, else at its corner.
    cDialog(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn, int centre);
    // Over a window, likewise.
    cDialog(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cWindow* centreOn, int centre);
    ~cDialog() override;

    int DefProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void RedrawList() override;
    // The common initialisation; every concrete override calls it first.
    virtual void OnInitDialog(WPARAM wParam, LPARAM lParam);

    // Runs the dialog modally; its result, or 0 when it already has a window
    // or cannot be created. The flags disable the other managed windows
    // while it runs (DialogDisableOthers); they are back before its window
    // goes, and the window that was active when it began is active again
    // after.
    int DoModal(int flags);
    // Creates it modelessly, shown (show 1) or hidden.
    void Create(int flags, int show);
    void Close(int result);
    void OnDestroy();
    // What the run takes from its opener besides the managed windows (the
    // world map hides itself and its palettes behind its settings): the step
    // aside when the run starts, the step back before its window goes.
    void SetOpenerSteps(std::function<void()> stepAside, std::function<void()> comeBack)
    {
        m_Others.SetOpenerSteps(std::move(stepAside), std::move(comeBack));
    }
    // Closes a modeless dialog and unlists it; the first thing a dialog
    // class's destructor does.
    void Destroy();

    int PreCommand(WPARAM wParam) { return 1; }
    void UpdateCtrls();
    void UpdateCtrlsLocked(WPARAM wParam) { UpdateCtrls(); }
    void UpdateCtrlsExcept(WPARAM wParam, const cCtrl* except);
    void ApplyCtrls();
    uint16_t FindChangedCtrl(WPARAM wParam) const;
    void AutoScroll(int* hPos, int* vPos);

    // Appends a control to the control list (the registry's last step).
    void AddCtrl(cCtrl* ctrl) { m_Ctrls.push_back(ctrl); }
    int CtrlCount() const { return m_Ctrls.Count(); }
    cCtrl* CtrlAt(int i) { return m_Ctrls.At(i); }
    // Attaches a picture and registers it; canvas windows call it for their
    // canvas picture after the base initialisation.
    void AddCtrlBitmap(cCtrlBitmap& picture, const CtrlBitmapParam& p);
    void AddCanvas() { AddCtrlBitmap(m_Canvas, m_CanvasParam); }
    // A drop-down list whose choice has a rule: the rule acts on the choice
    // the author settles on (ui/settledchoice_win.h). With the id alone the
    // rule is the dialog's own handling of the list's change.
    // The fields the rule touches are named: the author's first change of
    // one settles a passed choice before it lands.
    void SettleChoice(uint16_t id, std::vector<uint16_t> touches)
    {
        m_Choices.Add(id, std::move(touches));
    }
    void SettleChoice(uint16_t id, sChoiceRule rule)
    {
        m_Choices.Add(id, std::move(rule));
    }
    // The row of a list that a rule changing a value acts on: for a list
    // above, the choice the author settled on even while another is shown.
    // Labels and enabling read the shown row.
    int SettledRow(uint16_t id) const { return m_Choices.Row(m_hWnd, id); }
    bool ChoiceOnTheWay(uint16_t id) const { return m_Choices.OnTheWay(id); }
    bool AnyChoiceOnTheWay() const { return m_Choices.AnyOnTheWay(); }
    // The author starts to change the field (ui/settledchoice_win.h).
    bool SettleBeforeInput(uint16_t field) { return m_Choices.SettleBeforeInput(*this, m_hWnd, field); }
    // A choice passed on a list settled by its id alone (and the row put
    // back after an open list left without a choice): what only shows of
    // the dialog's rule follows it; no value changes.
    virtual void ShowPassedChoice(uint16_t id) {}
    // The dialog's own cancel button when it is not IDCANCEL: its press
    // drops what is not settled.
    void NameCancelButton(uint16_t id) { m_Choices.SetCancelId(id); }
    void DropUnsettledChoices() { m_Choices.Discard(); }

    // A property page tells its sheet that a value changed.
    void NotifySheetChanged();
    // The page's answer to the sheet's PSN_APPLY once the document was
    // written or not: a file that could not be written keeps the sheet open
    // with 適用 enabled, so that nothing is lost when the author closes it.
    // Returns the message's handled answer.
    int AnswerApply(bool saved);

    // Procedures handed to Windows: the dialog finds its object through the
    // creation parameter (a page through its page record) and then through
    // the window property "DLG_CLASS".
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK PageProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static cDialog* FromWindow(HWND hWnd);

    int32_t m_Modeless = 0;
    int32_t m_Flags = 0;
    int32_t m_Result = 0;
    cHook m_Hook;
    cWindow* m_lpParentWnd = nullptr;
    cPropWnd* m_lpPropWnd = nullptr;
    cCtrlBitmap m_Canvas;
    CtrlBitmapParam m_CanvasParam;
    cCtrlScroll m_HScroll;
    CtrlScrollParam m_HScrollParam;
    cCtrlScroll m_VScroll;
    CtrlScrollParam m_VScrollParam;
    cVector<cCtrl*> m_Ctrls;

private:
    // Lists frozen for the command being handled, until they draw again.
    cVector<cCtrl*> m_FrozenLists;
    friend class cFrozenListsThaw;
    void ThawFrozenLists();

    cSettledChoices m_Choices;

    // What this run took from the other windows, and the window that was
    // active when it began.
    cOthersAway m_Others;

    void Setup(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager);
    void PlaceBars();
    void ScrollOwnBar(cCtrlScroll& bar, WPARAM wParam);
    static INT_PTR Dispatch(cDialog* self, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
};

extern const char* const DialogClassProperty;   // "DLG_CLASS"
