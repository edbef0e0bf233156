#pragma once
// A dialog keeps its bound controls in vectors of elements, one vector per
// control class; an element is the control and the binding record the dialog
// fills before attaching it. These operations find a control by its item id
// and enable or show it.
#include <cstdint>
#include <type_traits>

template <class C, class P>
struct cCtrlElem {
    C m_Ctrl;
    P m_Param;
};

// The item id of a binding: the record itself for plain controls and buttons,
// its id field otherwise.
template <class P>
uint16_t BindingId(const P& param)
{
    if constexpr (std::is_integral_v<P>)
        return static_cast<uint16_t>(param);
    else
        return param.id;
}

// A control id that the dialog class does not hold: a programming error. It is
// written to the report log and the author is asked whether to end the
// program; callers go on with no control.
void ReportMissingCtrlId(uint16_t id);

// Attaches every control of a vector to its dialog item with its binding
// record and appends it to the dialog's control list; returns the count. Used
// once, when the dialog initialises; the list then points into the vector, so
// the vector keeps its size for the dialog's life.
template <class Dlg, class Vec>
int RegisterCtrls(Dlg* dialog, Vec& elements)
{
    for (int i = 0; i < elements.Count(); ++i) {
        auto& element = elements.At(i);
        element.m_Ctrl.Attach(dialog, element.m_Param);
        dialog->AddCtrl(&element.m_Ctrl);
    }
    return elements.Count();
}

// Attaches every control again without touching the control list: rebinds
// registered controls, for instance to another entry's fields.
template <class Dlg, class Vec>
int AttachCtrls(Dlg* dialog, Vec& elements)
{
    for (int i = 0; i < elements.Count(); ++i) {
        auto& element = elements.At(i);
        element.m_Ctrl.Attach(dialog, element.m_Param);
    }
    return elements.Count();
}

// The control of the first element bound to the id, or null (reported).
template <class Vec>
auto FindCtrl(Vec& elements, uint16_t id) -> decltype(&elements.At(0).m_Ctrl)
{
    for (int i = 0; i < elements.Count(); ++i) {
        auto& element = elements.At(i);
        if (BindingId(element.m_Param) == id)
            return &element.m_Ctrl;
    }
    ReportMissingCtrlId(id);
    return nullptr;
}

template <class Vec>
void EnableCtrl(Vec& elements, uint16_t id, int flag)
{
    if (auto* ctrl = FindCtrl(elements, id))
        ctrl->Enable(flag);
}

template <class Vec>
void ShowCtrl(Vec& elements, uint16_t id, int flag)
{
    if (auto* ctrl = FindCtrl(elements, id))
        ctrl->Show(flag);
}

// Deletes the object a holder points to, if any, and empties the holder.
template <class T>
void DeleteAndNull(T*& holder)
{
    if (holder) {
        delete holder;
        holder = nullptr;
    }
}

// The names dialogs call, one per control class; each is the generic body.
template <class Dlg, class Vec> int RegisterCtrlsPlain(Dlg* d, Vec& v) { return RegisterCtrls(d, v); }
template <class Dlg, class Vec> int RegisterCtrlsButton(Dlg* d, Vec& v) { return RegisterCtrls(d, v); }
template <class Dlg, class Vec> int RegisterCtrlsText(Dlg* d, Vec& v) { return RegisterCtrls(d, v); }
template <class Dlg, class Vec> int RegisterCtrlsBitmap(Dlg* d, Vec& v) { return RegisterCtrls(d, v); }
template <class Dlg, class Vec> int RegisterCtrlsEditVal(Dlg* d, Vec& v) { return RegisterCtrls(d, v); }
template <class Dlg, class Vec> int RegisterCtrlsCombo(Dlg* d, Vec& v) { return RegisterCtrls(d, v); }
template <class Dlg, class Vec> int RegisterCtrlsCheck(Dlg* d, Vec& v) { return RegisterCtrls(d, v); }
template <class Dlg, class Vec> int RegisterCtrlsSlider(Dlg* d, Vec& v) { return RegisterCtrls(d, v); }
template <class Dlg, class Vec> int AttachCtrlsPlain(Dlg* d, Vec& v) { return AttachCtrls(d, v); }
template <class Dlg, class Vec> int AttachCtrlsButton(Dlg* d, Vec& v) { return AttachCtrls(d, v); }
template <class Dlg, class Vec> int AttachCtrlsText(Dlg* d, Vec& v) { return AttachCtrls(d, v); }
template <class Dlg, class Vec> int AttachCtrlsBitmap(Dlg* d, Vec& v) { return AttachCtrls(d, v); }
template <class Dlg, class Vec> int AttachCtrlsEditVal(Dlg* d, Vec& v) { return AttachCtrls(d, v); }
template <class Dlg, class Vec> int AttachCtrlsCombo(Dlg* d, Vec& v) { return AttachCtrls(d, v); }
template <class Dlg, class Vec> int AttachCtrlsCheck(Dlg* d, Vec& v) { return AttachCtrls(d, v); }
template <class Dlg, class Vec> int AttachCtrlsSlider(Dlg* d, Vec& v) { return AttachCtrls(d, v); }
template <class Vec> auto FindCtrlPlain(Vec& v, uint16_t id) { return FindCtrl(v, id); }
template <class Vec> auto FindCtrlButton(Vec& v, uint16_t id) { return FindCtrl(v, id); }
template <class Vec> auto FindCtrlText(Vec& v, uint16_t id) { return FindCtrl(v, id); }
template <class Vec> auto FindCtrlBitmap(Vec& v, uint16_t id) { return FindCtrl(v, id); }
template <class Vec> auto FindCtrlEditVal(Vec& v, uint16_t id) { return FindCtrl(v, id); }
template <class Vec> auto FindCtrlCombo(Vec& v, uint16_t id) { return FindCtrl(v, id); }
template <class Vec> auto FindCtrlCheck(Vec& v, uint16_t id) { return FindCtrl(v, id); }
template <class Vec> auto FindCtrlSlider(Vec& v, uint16_t id) { return FindCtrl(v, id); }
template <class Vec> void EnableCtrlButton(Vec& v, uint16_t id, int flag) { EnableCtrl(v, id, flag); }
template <class Vec> void EnableCtrlText(Vec& v, uint16_t id, int flag) { EnableCtrl(v, id, flag); }
template <class Vec> void EnableCtrlEditVal(Vec& v, uint16_t id, int flag) { EnableCtrl(v, id, flag); }
template <class Vec> void EnableCtrlCombo(Vec& v, uint16_t id, int flag) { EnableCtrl(v, id, flag); }
template <class Vec> void EnableCtrlCheck(Vec& v, uint16_t id, int flag) { EnableCtrl(v, id, flag); }
template <class Vec> void EnableCtrlSlider(Vec& v, uint16_t id, int flag) { EnableCtrl(v, id, flag); }
template <class Vec> void ShowCtrlPlain(Vec& v, uint16_t id, int flag) { ShowCtrl(v, id, flag); }
template <class Vec> void ShowCtrlButton(Vec& v, uint16_t id, int flag) { ShowCtrl(v, id, flag); }
template <class Vec> void ShowCtrlBitmap(Vec& v, uint16_t id, int flag) { ShowCtrl(v, id, flag); }
