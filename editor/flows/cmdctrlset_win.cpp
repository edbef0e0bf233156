/*
 * Keeps the controls of a command dialog in one array per control and value type, each control
 * tied to an item id. The binding calls only queue parameters; Register sizes the arrays from the
 * queues, copies the parameters in and registers the controls with the dialog. The lookups search
 * those arrays by id, so they work only after Register. An id that is not found is reported, and
 * the call then changes nothing or returns a neutral value.
 */
#include "editor/flows/cmdctrlset_win.h"

#include "ui/ctrlregistry.h"
#include "ui/dialog_win.h"

namespace {

// Control i receives parameter i, so the controls keep the order of the binding calls. Reset sets
// the size, which is why this runs before the array is registered.
template <class Arr, class P>
void Fill(Arr& array, const std::vector<P>& params)
{
    array.Reset(static_cast<int>(params.size()));
    for (int i = 0; i < array.Count(); ++i)
        array[i].m_Param = params[static_cast<size_t>(i)];
}

// Unlike FindCtrl, a miss is not an error: the caller asks every vector.
template <class Arr>
auto Lookup(Arr& array, uint16_t id) -> decltype(&array.At(0).m_Ctrl)
{
    // The first match wins: if an id were bound twice in one array, the second control could not
    // be reached.
    for (int i = 0; i < array.Count(); ++i)
        if (BindingId(array[i].m_Param) == id)
            return &array[i].m_Ctrl;
    return nullptr;
}

}

void cCmdCtrlSet::Edit(uint16_t id, int16_t* var, int16_t low, int16_t high, uint16_t spin)
{
    // The step is fixed at 1 here, as in Edit8 and Edit32; only EditDouble lets the caller choose
    // it.
    m_Edit16Params.emplace_back().Set(id, var, low, high, spin, int16_t(1));
}

void cCmdCtrlSet::Edit8(uint16_t id, int8_t* var, int8_t low, int8_t high, uint16_t spin)
{
    m_Edit8Params.emplace_back().Set(id, var, low, high, spin, int8_t(1));
}

void cCmdCtrlSet::Edit32(uint16_t id, int32_t* var, int32_t low, int32_t high, uint16_t spin)
{
    m_Edit32Params.emplace_back().Set(id, var, low, high, spin, 1);
}

void cCmdCtrlSet::EditDouble(uint16_t id, double* var, double low, double high, uint16_t spin, double step)
{
    m_DoubleParams.emplace_back().Set(id, var, low, high, spin, step);
}

void cCmdCtrlSet::Check(uint16_t id, int8_t* var)
{
    m_CheckParams.emplace_back().Set(id, var);
}

void cCmdCtrlSet::Combo(uint16_t id, int8_t* var, const char* const* table, int offset)
{
    m_Combo8Params.emplace_back().SetTable(id, var, table, offset);
}

// The offset is the value of row 0. With offset 1, rows 0, 1 and 2 stand for 1, 2 and 3, which
// suits a list that leaves out entry 0.
void cCmdCtrlSet::Combo(uint16_t id, int8_t* var, const cVector<std::string>* rows, int offset)
{
    m_Combo8Params.emplace_back().SetList(id, var, rows, offset);
}

void cCmdCtrlSet::Combo(uint16_t id, int16_t* var, const cVector<std::string>* rows, int offset)
{
    m_Combo16Params.emplace_back().SetList(id, var, rows, offset);
}

// There is no offset to choose here, so the stored value is the row number.
void cCmdCtrlSet::Combo(uint16_t id, int32_t* var, const char* const* table)
{
    m_Combo32Params.emplace_back().SetTable(id, var, table, 0);
}

void cCmdCtrlSet::Plain(uint16_t id)
{
    m_PlainParams.emplace_back().Set(id);
}

void cCmdCtrlSet::Button(uint16_t id)
{
    m_ButtonParams.emplace_back().Set(id);
}

// Call once, after the last binding: parameters queued later never reach a control. Every array
// gets its final size before the first one is registered, so no registered control is moved by a
// later resize.
void cCmdCtrlSet::Register(cDialog* dialog)
{
    Fill(m_Edit16, m_Edit16Params);
    Fill(m_Edit8, m_Edit8Params);
    Fill(m_Edit32, m_Edit32Params);
    Fill(m_EditDouble, m_DoubleParams);
    Fill(m_Checks, m_CheckParams);
    Fill(m_Combo8, m_Combo8Params);
    Fill(m_Combo16, m_Combo16Params);
    Fill(m_Combo32, m_Combo32Params);
    Fill(m_Plain, m_PlainParams);
    Fill(m_Buttons, m_ButtonParams);
    RegisterCtrlsEditVal(dialog, m_Edit16);
    RegisterCtrlsEditVal(dialog, m_Edit8);
    RegisterCtrlsEditVal(dialog, m_Edit32);
    RegisterCtrlsEditVal(dialog, m_EditDouble);
    RegisterCtrlsCheck(dialog, m_Checks);
    RegisterCtrlsCombo(dialog, m_Combo8);
    RegisterCtrlsCombo(dialog, m_Combo16);
    RegisterCtrlsCombo(dialog, m_Combo32);
    RegisterCtrlsPlain(dialog, m_Plain);
    RegisterCtrlsButton(dialog, m_Buttons);
}

// Asks the arrays in a fixed order, so an id used in two of them gives the control of the earlier
// one. The result is a plain cCtrl, enough for enabling, showing and setting text but not for
// typed values.
cCtrl* cCmdCtrlSet::Find(uint16_t id)
{
    if (cCtrl* c = Lookup(m_Edit16, id))
        return c;
    if (cCtrl* c = Lookup(m_Edit8, id))
        return c;
    if (cCtrl* c = Lookup(m_Edit32, id))
        return c;
    if (cCtrl* c = Lookup(m_EditDouble, id))
        return c;
    if (cCtrl* c = Lookup(m_Checks, id))
        return c;
    if (cCtrl* c = Lookup(m_Combo8, id))
        return c;
    if (cCtrl* c = Lookup(m_Combo16, id))
        return c;
    if (cCtrl* c = Lookup(m_Combo32, id))
        return c;
    if (cCtrl* c = Lookup(m_Plain, id))
        return c;
    if (cCtrl* c = Lookup(m_Buttons, id))
        return c;
    // Reached only when no array holds the id. The null result makes Enable, Show and SetText do
    // nothing.
    ReportMissingCtrlId(id);
    return nullptr;
}

void cCmdCtrlSet::Enable(uint16_t id, bool flag)
{
    if (cCtrl* c = Find(id))
        c->Enable(flag ? 1 : 0);
}

void cCmdCtrlSet::Show(uint16_t id, bool flag)
{
    if (cCtrl* c = Find(id))
        c->Show(flag ? 1 : 0);
}

void cCmdCtrlSet::SetText(uint16_t id, const char* text)
{
    if (cCtrl* c = Find(id))
        c->SetText(text);
}

// Searches the check boxes only, so the id of another kind of control is reported as missing and
// gives false.
bool cCmdCtrlSet::IsChecked(uint16_t id)
{
    auto* c = Lookup(m_Checks, id);
    if (!c)
        ReportMissingCtrlId(id);
    // Only BST_CHECKED counts; an indeterminate box reads as not checked.
    return c && c->GetCheck() == BST_CHECKED;
}

void cCmdCtrlSet::SetCheck(uint16_t id, bool checked)
{
    if (auto* c = Lookup(m_Checks, id))
        c->SetCheck(checked ? 1 : 0);
    else
        ReportMissingCtrlId(id);
}

namespace {

// The value of the row a combo shows, or of the choice the author settled on
// while another is only passed; -1 with no row.
template <class TCombo>
int ComboValue(const TCombo& combo, bool settled)
{
    const int row = settled ? combo.SettledSel() : combo.GetCurSel();
    // The test comes first so that PosToData is asked only about a real row, not about the
    // negative result for no selection.
    return row < 0 ? -1 : static_cast<int>(combo.PosToData(row));
}

}

// Serves both ComboData and SettledComboData. No selection and an unknown id both give -1, and so
// would a row whose value is -1, so callers should test the range before using the result as a
// mode.
int cCmdCtrlSet::ComboValueOf(uint16_t id, bool settled)
{
    if (auto* c = Lookup(m_Combo8, id))
        return ComboValue(*c, settled);
    if (auto* c = Lookup(m_Combo16, id))
        return ComboValue(*c, settled);
    if (auto* c = Lookup(m_Combo32, id))
        return ComboValue(*c, settled);
    ReportMissingCtrlId(id);
    return -1;
}

int cCmdCtrlSet::ComboData(uint16_t id)
{
    return ComboValueOf(id, false);
}

int cCmdCtrlSet::SettledComboData(uint16_t id)
{
    return ComboValueOf(id, true);
}

// Gives the position without the offset: with offset 1, the third row is 2 here and 3 from
// ComboData.
int cCmdCtrlSet::ComboRow(uint16_t id)
{
    if (auto* c = Lookup(m_Combo8, id))
        return c->GetCurSel();
    if (auto* c = Lookup(m_Combo16, id))
        return c->GetCurSel();
    if (auto* c = Lookup(m_Combo32, id))
        return c->GetCurSel();
    ReportMissingCtrlId(id);
    return -1;
}

// A double holds every int32_t exactly, so one return type serves all four widths. An unknown id
// gives 0, which looks the same as an edit holding zero.
double cCmdCtrlSet::EditValue(uint16_t id)
{
    if (auto* c = Lookup(m_Edit16, id))
        return c->GetValue();
    if (auto* c = Lookup(m_Edit8, id))
        return c->GetValue();
    if (auto* c = Lookup(m_Edit32, id))
        return c->GetValue();
    if (auto* c = Lookup(m_EditDouble, id))
        return c->GetValue();
    ReportMissingCtrlId(id);
    return 0;
}

// The value is cast to the width of the control found, so it must fit: 300 sent to an 8-bit edit
// would arrive as 44. Edits bound to a double are not searched and end in the report.
void cCmdCtrlSet::SetEditValue(uint16_t id, int value)
{
    if (auto* c = Lookup(m_Edit16, id))
        c->ShowValue(static_cast<int16_t>(value), 1);
    else if (auto* c8 = Lookup(m_Edit8, id))
        c8->ShowValue(static_cast<int8_t>(value), 1);
    else if (auto* c32 = Lookup(m_Edit32, id))
        c32->ShowValue(value, 1);
    else
        ReportMissingCtrlId(id);
}

// Serves 16-bit edits only, and both limits must fit in int16_t. The other widths keep the range
// they were bound with.
void cCmdCtrlSet::SetEditRange(uint16_t id, int low, int high)
{
    if (auto* c = Lookup(m_Edit16, id)) {
        c->ChangeRange(static_cast<int16_t>(low), static_cast<int16_t>(high));
    } else {
        ReportMissingCtrlId(id);
    }
}

// Covers the two widths that can be bound to a row list; 32-bit combos are bound to tables only.
void cCmdCtrlSet::SetComboRows(uint16_t id, const cVector<std::string>* rows)
{
    if (auto* c = Lookup(m_Combo16, id)) {
        c->SetStrings(rows);
    } else if (auto* c8 = Lookup(m_Combo8, id)) {
        c8->SetStrings(rows);
    } else {
        ReportMissingCtrlId(id);
    }
}

// Changes 8-bit combos only. A 32-bit combo is bound to a table too, but its id ends in the
// report.
void cCmdCtrlSet::SetComboTable(uint16_t id, const char* const* table)
{
    if (auto* c = Lookup(m_Combo8, id))
        c->SetStringTable(table);
    else
        ReportMissingCtrlId(id);
}
