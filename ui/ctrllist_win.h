#pragma once
// cCtrlList<T>: the dialog control of kind 8 that shows a vector of records
// in a list box. Its behaviour is the portable cCtrlListCore<T>; this class
// binds it to the dialog item, the owning dialog's accelerators and popup
// menus, and the row editor dialogs.
#include "ui/ctrllistbase_win.h"
#include "ui/ctrllistcore.h"
#include "ui/dialog_win.h"
#include "ui/messagebox.h"
#include "ui/windowmanager_win.h"

#include <new>
#include <utility>

template <class T>
class cCtrlList : public cCtrlListBase, public cCtrlListCore<T> {
    using Core = cCtrlListCore<T>;

public:
    cCtrlList() = default;

    // Binds the control to its list box and fills it (a second call re-binds).
    void Attach(cDialog* owner, const CtrlListParam<T>& p)
    {
        AttachBox(owner, p.id);
        Core::Bind(&m_Box, p);
    }

    void DataToCtrl() override { Core::DataToCtrl(); }
    void CtrlToData() override { Core::CtrlToData(); }
    void EndUpdate() override { Core::EndUpdate(); }
    void BeginUpdate() override { Core::BeginUpdate(); }
    void OnKillFocus() override { Core::OnKillFocus(); }
    void OnKey(UINT vk, LPARAM lParam, int ctrlHeld) override { Core::OnKey(static_cast<int>(vk), ctrlHeld); }

    using Core::OnClick;
    int OnClick(POINT screen) { return Core::OnClick(screen.x, screen.y); }

    // The author's right click on this list (cWindow::RightClickOn): the row
    // under the release becomes current as a left click makes it, and the
    // owner hears of it as of a left click, so that everything it shows is
    // that row's; then the list's menu opens at the release. 1 when a row
    // was hit.
    int OfferPopup(cWindow& asker)
    {
        POINT at;
        if (!TakeRightClick(asker, at))
            return 0;
        if (m_hPopup)
            asker.PopupMenu(m_hPopup, at);
        return 1;
    }

    // ---- keys and menus ----

    // Registers the table for the list box and takes the accelerator ids of a
    // command set (0 fixed, 1 variable) and group (1 to 4).
    int SetAccelGroup(uint16_t tableId, int set, int group)
    {
        RegisterAccel(tableId);
        if (Core::StoreAccelGroup(set, group))
            return 1;
        DebugMessage("アクセラレータのIDが用意されていません！");
        return 0;
    }

    int SetPopupGroup(uint16_t menuId, int set, int group)
    {
        LoadPopup(menuId);
        if (Core::StorePopupGroup(set, group))
            return 1;
        DebugMessage("ポップアップメニューのIDが用意されていません！");
        return 0;
    }

    int SetMenus(uint16_t tableId, uint16_t menuId, int set, int group)
    {
        const int accel = SetAccelGroup(tableId, set, group);
        const int popup = SetPopupGroup(menuId, set, group);
        return accel && popup ? 1 : 0;
    }

    // The same with ids of the caller's choosing (cut, copy, paste, append,
    // insert, clear, delete; 0 for none).
    void SetAccel(uint16_t tableId, uint16_t cut, uint16_t copy, uint16_t paste, uint16_t append, uint16_t insert,
                  uint16_t clear, uint16_t del)
    {
        RegisterAccel(tableId);
        Core::SetAccelIds(cut, copy, paste, append, insert, clear, del);
    }

    void SetPopupMenu(uint16_t menuId, uint16_t cut, uint16_t copy, uint16_t paste, uint16_t append, uint16_t insert,
                      uint16_t clear, uint16_t del)
    {
        LoadPopup(menuId);
        Core::SetPopupIds(cut, copy, paste, append, insert, clear, del);
    }

    // ---- row editors ----
    // The row editor of the current record is a dialog class TDialog built as
    // TDialog(dialog id, owning dialog, 1, window manager, place control,
    // centre flag, extra...) and run modally; a non-zero result means the
    // record changed. The place control is the caller's, else this list when
    // the place flag is set (the dialog opens centred over the list box), else
    // none. The dialog runs with the others flags (cDialog::DoModal:
    // DialogKeepOthers or DialogDisableOthers). The holder points at the
    // dialog while it runs.

    template <class TDialog, class... TExtra>
    int RunRowDialog(TDialog*& holder, uint16_t dialogId, cWindowManager* manager, int othersFlags, int placeFlag,
                     cCtrl* placeCtrl, TExtra&&... extra)
    {
        return Core::RunRowEditor(
            Editor(holder, dialogId, manager, othersFlags, placeFlag, placeCtrl, std::forward<TExtra>(extra)...));
    }

    template <class TDialog, class... TExtra>
    int OpenRowDialog(TDialog*& holder, uint16_t dialogId, cWindowManager* manager, int othersFlags, int placeFlag,
                      cCtrl* placeCtrl, TExtra&&... extra)
    {
        return Core::OpenRowEditor(
            Editor(holder, dialogId, manager, othersFlags, placeFlag, placeCtrl, std::forward<TExtra>(extra)...));
    }

    template <class TDialog, class... TExtra>
    int InsertRowDialog(TDialog*& holder, uint16_t dialogId, cWindowManager* manager, int othersFlags, int placeFlag,
                        cCtrl* placeCtrl, TExtra&&... extra)
    {
        return Core::InsertRowEditor(
            Editor(holder, dialogId, manager, othersFlags, placeFlag, placeCtrl, std::forward<TExtra>(extra)...));
    }

    // What a row editor given the pass-list flag receives: this list, or none.
    cCtrlList* PassedList(int passList) { return passList ? this : nullptr; }

protected:
    void OnBoxScrolled() override { Core::OnScrolled(); }

private:
    // The right click's row made current and told to the owner; 1 when a
    // row was hit, `at` the release's point.
    int TakeRightClick(cWindow& asker, POINT& at)
    {
        if (!asker.RightClickOn(m_hWnd, at) || !OnClick(at))
            return 0;
        NotifySelChange();
        return 1;
    }

    template <class TDialog, class... TExtra>
    auto Editor(TDialog*& holder, uint16_t dialogId, cWindowManager* manager, int othersFlags, int placeFlag,
                cCtrl* placeCtrl, TExtra&&... extra)
    {
        cCtrl* place = placeCtrl ? placeCtrl : (placeFlag ? static_cast<cCtrl*>(this) : nullptr);
        return [this, &holder, dialogId, manager, othersFlags, placeFlag, place, &extra...]() -> int {
            holder = new (std::nothrow)
                TDialog(dialogId, m_lpOwner, WindowKindDialog, manager, place, placeFlag, std::forward<TExtra>(extra)...);
            if (!holder) {
                OutOfMemory();
                return 0;
            }
            const int result = holder->DoModal(othersFlags);
            delete holder;
            holder = nullptr;
            return result;
        };
    }
};

// Attaches a list to its dialog item and adds it to the dialog's controls,
// so that the dialog's update, apply, command dispatch and RedrawList reach it.
template <class T>
void AddCtrl(cDialog* dialog, cCtrlList<T>& list, const CtrlListParam<T>& p)
{
    list.Attach(dialog, p);
    dialog->AddCtrl(&list);
}
