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
