#pragma once
// The working state of a record list bound to a vector: rows, selection,
// edit buffer, clipboard and every editing command. It reaches its list box
// only through iListBox, so the whole behaviour runs without a window; the
// Windows control cCtrlList<T> wraps it.
//
// Row r shows record (first index + r); records before the first index are
// never shown. The append row, when enabled, follows the data rows and
// stands for a new record. In a multi-select list the control keeps its own
// selection flags, one per row, and the current row is the caret row.
#include "base/containers.h"
#include "base/strutil.h"
#include "ui/listbox.h"
#include "ui/listcommands.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Writes the text of one row: the record's index in the working vector and
// the record.
template <class T>
using ListRowTextFn = void (*)(std::string& out, unsigned index, const T* record);
// The same with a pointer the page hands over (what the rows are read in).
template <class T>
using ListRowTextCtxFn = void (*)(std::string& out, unsigned index, const T* record, const void* context);

// The binding a page fills once for each list it holds.
template <class T>
struct CtrlListParam {
    uint16_t id = 0;
    int32_t multiSelect = 0;
    cVector<T>* boundVec = nullptr;   // copied in on update and out on apply; may be null
    cVector<T>* workVec = nullptr;    // the vector the list edits; required
    T* editBuf = nullptr;             // the record the page's other controls show; may be null
    int32_t numbered = 0;
    int32_t minCount = 0;
    int32_t maxCount = 0;
    int32_t firstIndex = 0;
    int32_t appendRow = 0;
    int32_t allowNone = 0;
    ListRowTextFn<T> rowText = nullptr;
    ListRowTextCtxFn<T> rowTextCtx = nullptr;   // used in place of rowText when set
    const void* rowContext = nullptr;

    // Rows written by a function that reads the page's context.
    void SetRowText(ListRowTextCtxFn<T> text, const void* context)
    {
        rowText = nullptr;
        rowTextCtx = text;
        rowContext = context;
    }

    void Set(uint16_t ctrlId, cVector<T>* bound, cVector<T>* work, T* edit, int multi, ListRowTextFn<T> text,
             int numberedRows, int minimum, int maximum, int first, int append, int noSelection)
    {
        id = ctrlId;
        boundVec = bound;
        workVec = work;
        editBuf = edit;
        multiSelect = multi;
        rowText = text;
        numbered = numberedRows;
        minCount = minimum;
        maxCount = maximum;
        firstIndex = first;
        appendRow = append;
        allowNone = noSelection;
    }
};

// Resets a record to its defaults; plain values become their zero value.
template <class T>
void ResetListRecord(T& record)
{
    if constexpr (requires { record.SetDefaults(); })
        record.SetDefaults();
    else
        record = T{};
}

template <class T>
class cCtrlListCore {
public:
    cCtrlListCore() : m_AppendText(64, '-'), m_AccelIds(ListDefaultAccelIds()), m_PopupIds(ListDefaultPopupIds()) {}
    cCtrlListCore(const cCtrlListCore&) = delete;
    cCtrlListCore& operator=(const cCtrlListCore&) = delete;

    // Binds the list to its box and its vectors, copies a bound vector into
    // the working vector, makes row 0 current and fills the rows.
    void Bind(iListBox* box, const CtrlListParam<T>& p)
    {
        m_Box = box;
        m_Bound = p.boundVec;
        m_Work = p.workVec;
        if (m_Bound && m_Work)
            m_Work->Assign(*m_Bound);
        // A new binding starts unselected: flags of an earlier binding would
        // pick rows of another vector.
        m_Flags.clear();
        if (m_Work && p.multiSelect) {
            const int n = m_Work->Count() + (p.appendRow ? 1 : 0) - p.firstIndex;
            if (n > 0)
                m_Flags.Resize(n, 0);
        }
        m_Edit = p.editBuf;
        m_Multi = p.multiSelect != 0;
        m_RowText = p.rowText;
        m_RowTextCtx = p.rowTextCtx;
        m_RowContext = p.rowContext;
        m_Numbered = p.numbered != 0;
        m_MinCount = p.minCount;
        m_MaxCount = p.maxCount;
        m_FirstIndex = p.firstIndex;
        m_AppendRow = p.appendRow != 0;
        m_AllowNone = p.allowNone != 0;
        // Without a minimum and without an append row a list can run empty,
        // so it must be able to stand without a current row.
        if (m_MinCount <= 0 && !m_AppendRow)
            m_AllowNone = true;
        m_CurRow = m_SavedCurRow = m_AnchorRow = -1;
        m_TopRow = 0;
        if (Count() != 0)
            SetCurSel(0, 1);
        Refill();
        EndUpdate();
    }

    // ---- rows and selection ----

    void Refill()
    {
        const int width = m_Numbered ? DigitCount(DataRows()) : 0;
        m_Box->ResetContent();
        std::string text, number, line;
        for (int i = m_FirstIndex; i < Count(); ++i) {
            text.clear();
            if (m_RowTextCtx)
                m_RowTextCtx(text, static_cast<unsigned>(i), &m_Work->At(i), m_RowContext);
            else if (m_RowText)
                m_RowText(text, static_cast<unsigned>(i), &m_Work->At(i));
            if (m_Numbered) {
                IntToDigits(number, i - m_FirstIndex + 1, width, true, false);
                FormatString(line, "%s %s", number.c_str(), text.c_str());
                m_Box->AddString(line);
            } else {
                m_Box->AddString(text);
            }
        }
        if (m_AppendRow)
            m_Box->AddString(m_AppendText);
        m_Box->SetTopIndex(m_TopRow);
        if (m_Multi) {
            for (int r = 0; r < m_Flags.Count(); ++r)
                m_Box->SetSel(m_Flags[r] != 0, r);
            m_Box->SetCaretIndex(m_CurRow);
            m_Box->SetAnchorIndex(m_AnchorRow);
        } else {
            m_Box->SetCurSel(m_CurRow);
        }
    }

    void DataToCtrl()
    {
        if (m_Bound) {
            m_Work->Assign(*m_Bound);
            if (m_Edit) {
                const int data = GetCurData();
                if (data == -1 || data >= Count()) {
                    if (m_Multi)
                        Select(Count() - 1 - m_FirstIndex, 1);
                    else
                        SetCurSel(Count() - 1 - m_FirstIndex, 1);
                }
                CopyToEdit();
            }
        }
        Refill();
    }

    void CtrlToData()
    {
        if (m_Bound)
            m_Bound->Assign(*m_Work);
    }

    void SetCurSel(int row, int copy)
    {
        m_CurRow = row;
        if (row == -1 && !m_AllowNone)
            m_CurRow = 0;
        if (static_cast<unsigned>(m_CurRow) >= static_cast<unsigned>(RowCount()))
            m_CurRow = -1;
        if (!m_Multi) {
            if (copy)
                CopyToEdit();
            m_Box->SetCurSel(m_CurRow);
            return;
        }
        // Rows added since the flags were last read get flags of their own,
        // so the row asked for is the row selected.
        if (m_CurRow >= m_Flags.Count())
            m_Flags.Resize(RowCount(), 0);
        if (static_cast<unsigned>(m_CurRow) < static_cast<unsigned>(m_Flags.Count()))
            m_Flags[m_CurRow] = 1;
        else
            m_CurRow = m_Flags.Count() - 1;
        // Copy only once the row is settled, so the edit buffer always holds
        // the record of the current row.
        if (copy)
            CopyToEdit();
        if (m_CurRow >= 0)
            m_Box->SetSel(true, m_CurRow);
        m_Box->SetCaretIndex(m_CurRow);
        m_AnchorRow = m_CurRow;
        m_Box->SetAnchorIndex(m_CurRow);
    }

    // Makes one row the only selected row.
    void Select(int row, int copy)
    {
        if (m_Multi) {
            m_CurRow = -1;
            m_Box->SetCaretIndex(-1);
            m_AnchorRow = -1;
            m_Box->SetAnchorIndex(-1);
            for (int r = 0; r < m_Flags.Count(); ++r) {
                m_Flags[r] = 0;
                m_Box->SetSel(false, r);
            }
        }
        SetCurSel(row, copy);
    }

    // Makes the row after the current one the only selected row.
    void SelectNext(int copy)
    {
        const int next = m_CurRow + 1;
        if (m_Multi) {
            for (int& f : m_Flags)
                f = 0;
            m_Box->SetSel(false, -1);
            if (m_Flags.IsIndex(next))
                m_Flags[next] = 1;
        }
        SetCurSel(next, copy);
    }

    // The row the list box shows as current; -1 for none.
    int GetCurSel() const
    {
        if (m_Box->GetCount() <= 0)
            return -1;
        if (!m_Multi)
            return m_Box->GetCurSel();
        const int caret = m_Box->GetCaretIndex();
        if (m_Flags.IsIndex(caret) && m_Flags[caret])
            return caret;
        return -1;
    }

    // The working-vector index of the current row; -1 for none or the append row.
    int GetCurData() const
    {
        const int row = GetCurSel();
        if (!IsDataRow(row))
            return -1;
        return row + m_FirstIndex;
    }

    bool IsAppendRow(int row) const { return m_AppendRow && row >= 0 && row == DataRows(); }

    void CopyToEdit()
    {
        if (m_Edit && IsDataRow(m_CurRow))
            *m_Edit = Rec(m_CurRow);
    }

    // After the box's selection changed: takes over its selection and puts
    // the current record (or the blank one) into the edit buffer. 1 when a
    // data row is current.
    int ReadSelection()
    {
        m_TopRow = m_Box->GetTopIndex();
        if (m_Multi) {
            const int n = m_Box->GetCount();
            m_Flags.Resize(n, 0);
            m_SavedFlags.Resize(n, 0);
            for (int r = 0; r < n; ++r)
                m_Flags[r] = m_Box->GetSel(r) ? 1 : 0;
            m_CurRow = m_Box->GetCaretIndex();
            m_AnchorRow = m_Box->GetAnchorIndex();
            if (m_Edit && n > 0 && !(m_Flags.IsIndex(m_CurRow) && m_Flags[m_CurRow])) {
                const int first = FirstFlagged();
                if (first >= 0) {
                    m_CurRow = first;
                    m_Box->SetCaretIndex(first);
                    m_Box->SetAnchorIndex(first);
                }
            }
        } else {
            m_CurRow = GetCurSel();
        }
        if (!IsDataRow(m_CurRow)) {
            if (m_Edit)
                *m_Edit = m_Blank;
            Refill();
            return 0;
        }
        if (m_Edit)
            *m_Edit = Rec(m_CurRow);
        Refill();
        return 1;
    }

    // Writes the edit buffer back into the current record.
    int StoreEdit()
    {
        if (!IsDataRow(m_CurRow))
            return 0;
        if (m_Edit)
            Rec(m_CurRow) = *m_Edit;
        Refill();
        EndUpdate();
        return 1;
    }

    // A right click at a point of the screen: the row under it becomes
    // current (a row already in a multi-selection keeps the selection). 1 when
    // a row was hit.
    int OnClick(int screenX, int screenY)
    {
        const auto rowAt = [&] {
            const int hit = m_Box->RowAtScreen(screenX, screenY);
            return hit < m_Box->GetCount() ? hit : -1;
        };
        m_TopRow = m_Box->GetTopIndex();
        if (rowAt() < 0)
            return 0;
        // The focus comes first, while the row before is still current, as a
        // left click's press takes it: a field that stores itself as the
        // focus leaves it goes into the row it shows, not the clicked one.
        // That store refills the box, so the row is found after it.
        m_Box->TakeFocus();
        const int row = rowAt();
        if (row < 0)
            return 0;
        if (m_Multi) {
            m_Box->SetAnchorIndex(row);
            m_Box->SetCaretIndex(row);
            // Kept here as well: the next refill puts this anchor back into
            // the box, and a shift-click must extend from the clicked row.
            m_AnchorRow = row;
            const int n = m_Box->GetCount();
            m_Flags.Resize(n, 0);
            m_SavedFlags.Resize(n, 0);
            if (m_Flags[row]) {
                m_Box->SetSel(true, row);
            } else {
                for (int r = 0; r < m_Flags.Count(); ++r) {
                    m_Flags[r] = r == row ? 1 : 0;
                    m_Box->SetSel(m_Flags[r] != 0, r);
                }
            }
        } else {
            m_Box->SetCurSel(row);
        }
        m_CurRow = row;
        CopyToEdit();
        return 1;
    }

    // Restores a valid selection after a batch of changes and lets the box
    // redraw again.
    void EndUpdate()
    {
        if (m_Multi && !m_AllowNone) {
            const int n = m_Box->GetCount();
            if (n < m_Flags.Count()) {
                m_Flags.Resize(n, 0);
                m_SavedFlags.Resize(n, 0);
                if (FirstFlagged() < 0) {
                    if (m_Flags.Count() > 0)
                        m_Flags[0] = 1;
                    m_CurRow = 0;
                }
            }
            if (FirstFlagged() < 0) {
                if (m_Flags.Count() == m_SavedFlags.Count()) {
                    m_Flags = m_SavedFlags;
                    m_CurRow = m_SavedCurRow;
                    if (FirstFlagged() < 0 && m_Flags.Count() > 0) {
                        m_Flags[0] = 1;
                        m_CurRow = 0;
                    }
                } else {
                    if (m_Flags.empty())
                        m_Flags.Resize(1, 0);
                    m_Flags[0] = 1;
                    m_CurRow = 0;
                }
                m_AnchorRow = m_CurRow;
            }
        }
        if (m_Multi) {
            for (int r = 0; r < m_Flags.Count(); ++r)
                m_Box->SetSel(m_Flags[r] != 0, r);
            m_Box->SetAnchorIndex(m_AnchorRow);
            m_Box->SetCaretIndex(m_CurRow);
            m_Box->SetTopIndex(m_TopRow);
            m_SavedFlags = m_Flags;
        } else {
            if (!m_AllowNone) {
                if (m_CurRow == -1)
                    m_CurRow = m_SavedCurRow == -1 ? 0 : m_SavedCurRow;
                if (m_CurRow >= m_Box->GetCount())
                    m_CurRow = 0;
            }
            m_Box->SetCurSel(m_CurRow);
            m_Box->SetTopIndex(m_TopRow);
        }
        m_SavedCurRow = m_CurRow;
        m_Box->SetRedraw(true);
    }

    // A dialog command is about to change things; the dialog has already
    // frozen the box's redraw.
    void BeginUpdate() {}

    void OnKillFocus()
    {
        if (!m_Multi)
            m_Box->SetCurSel(m_CurRow);
    }

    // The list box reports its new first visible row (it was scrolled).
    void OnScrolled() { m_TopRow = m_Box->GetTopIndex(); }

    // ---- editing commands ----

    // Adds a default record at the end.
    int Append()
    {
        if (Full())
            return Refuse();
        m_Work->push_back(T{});
        m_CurRow = DataRows() - 1;
        if (m_Multi) {
            // The new row alone is selected: the caret on an unselected row is
            // no current row, and the commands that follow (クリア, cut) would
            // act on the rows selected before.
            for (int& f : m_Flags)
                f = 0;
            m_Flags.Resize(RowCount(), 0);
            m_Flags[m_CurRow] = 1;
            m_AnchorRow = m_CurRow;
        }
        if (m_Edit)
            *m_Edit = Rec(m_CurRow);
        Refill();
        EndUpdate();
        return 1;
    }

    // Inserts a default record before the current row (at the end on the
    // append row); the new record becomes current.
    int InsertNew()
    {
        m_CurRow = GetCurSel();
        if (m_CurRow == -1)
            m_CurRow = 0;
        if (Full())
            return Refuse();
        m_Work->InsertAt(m_FirstIndex + m_CurRow, T{});
        if (m_Edit && IsDataRow(m_CurRow))
            *m_Edit = Rec(m_CurRow);
        if (m_Multi) {
            m_Flags.push_back(0);
            m_SavedFlags.push_back(0);
            // The new row is the one a row editor opens next: it must count as selected.
            if (m_Flags.IsIndex(m_CurRow))
                m_Flags[m_CurRow] = 1;
        }
        Refill();
        EndUpdate();
        return 1;
    }

    // Resets the current (or every flagged) record to its defaults.
    int Clear()
    {
        if (!m_Multi) {
            m_CurRow = GetCurSel();
            if (IsDataRow(m_CurRow)) {
                ResetListRecord(Rec(m_CurRow));
                if (m_Edit)
                    *m_Edit = Rec(m_CurRow);
            }
        } else {
            for (int r = 0; r < m_Flags.Count(); ++r)
                if (m_Flags[r] && IsDataRow(r))
                    ResetListRecord(Rec(r));
            if (m_Edit && IsDataRow(m_CurRow))
                *m_Edit = Rec(m_CurRow);
        }
        Refill();
        EndUpdate();
        return 1;
    }

    // Sets the number of data records: new ones are default records, surplus
    // ones are removed from the end.
    int SetCount(int n)
    {
        if (n < m_MinCount || n > m_MaxCount)
            return Refuse();
        m_Work->Resize(m_FirstIndex + n);
        if (m_CurRow == -1 ||
            static_cast<unsigned>(m_FirstIndex + m_CurRow) >= static_cast<unsigned>(Count())) {
            m_CurRow = 0;
            if (m_Multi) {
                // Row 0 becomes the only selected row, so the selection and
                // the current row agree.
                for (int& f : m_Flags)
                    f = 0;
                if (!m_Flags.empty())
                    m_Flags[0] = 1;
                m_AnchorRow = 0;
            } else {
                m_Box->SetCurSel(0);
            }
            if (m_Edit) {
                if (m_FirstIndex < Count()) {
                    *m_Edit = Rec(0);
                } else {
                    ResetListRecord(*m_Edit);
                    m_CurRow = -1;
                }
            }
        } else if (m_Edit) {
            *m_Edit = Rec(m_CurRow);
        }
        Refill();
        EndUpdate();
        return 1;
    }

    // Removes records. Single-select: the given row (-1: the current row).
    // Multi-select: every flagged data row, or with onlyCurrent the current
    // row alone; never below the minimum count.
    int Delete(int row, int onlyCurrent)
    {
        if (!m_Multi) {
            m_CurRow = row == -1 ? GetCurSel() : row;
            if (IsDataRow(m_CurRow)) {
                if (AtMinimum())
                    return Refuse();
                m_Work->EraseAt(m_FirstIndex + m_CurRow);
                if (m_FirstIndex + m_CurRow >= Count()) {
                    --m_CurRow;
                    m_Box->SetCurSel(m_CurRow);
                    if (m_Edit) {
                        if (DataRows() > 0) {
                            *m_Edit = Rec(m_CurRow);
                        } else {
                            ResetListRecord(*m_Edit);
                            m_CurRow = -1;
                        }
                    }
                } else if (m_Edit) {
                    *m_Edit = Rec(m_CurRow);
                }
            }
            Refill();
            EndUpdate();
            return 1;
        }

        if (AtMinimum())
            return Refuse();
        int deleted = 0;
        if (onlyCurrent) {
            // The caller names the row: it goes whether flagged or not, and
            // the row that moves up into its place stays.
            if (IsDataRow(m_CurRow)) {
                m_Work->EraseAt(m_FirstIndex + m_CurRow);
                m_Flags.EraseAt(m_CurRow);
                deleted = 1;
            }
        } else {
            for (int i = 0; i < m_Flags.Count();) {
                if (AtMinimum())
                    break;
                if (m_Flags[i] && IsDataRow(i)) {
                    if (i < m_CurRow)
                        --m_CurRow;
                    m_Work->EraseAt(m_FirstIndex + i);
                    m_Flags.EraseAt(i);
                    ++deleted;
                    continue;   // the next row has moved into row i
                }
                ++i;
            }
        }
        if (deleted == 0)
            return Refuse();
        // A list without an append row can lose the rows below the current
        // one; the last data row then takes over.
        if (m_CurRow > DataRows() || (m_CurRow == DataRows() && !m_AppendRow)) {
            if (DataRows() > 0)
                m_CurRow = DataRows() - 1;
        }
        for (int r = 0; r < m_Flags.Count(); ++r)
            m_Flags[r] = r == m_CurRow ? 1 : 0;
        if (IsDataRow(m_CurRow)) {
            if (m_Edit)
                *m_Edit = Rec(m_CurRow);
        } else if (DataRows() == 0) {
            if (m_Edit)
                ResetListRecord(*m_Edit);
            m_CurRow = -1;
        } else if (IsAppendRow(m_CurRow)) {
            if (m_Edit)
                ResetListRecord(*m_Edit);
        }
        Refill();
        EndUpdate();
        return 1;
    }

    // Copies the current (or every flagged) record to the list's clipboard.
    int CopySel()
    {
        if (!m_Multi) {
            m_CurRow = GetCurSel();
            if (!IsDataRow(m_CurRow))
                return Refuse();
            m_Clipboard.clear();
            m_Clipboard.push_back(Rec(m_CurRow));
            return 1;
        }
        m_Clipboard.clear();
        for (int r = 0; r < m_Flags.Count(); ++r)
            if (m_Flags[r] && IsDataRow(r))
                m_Clipboard.push_back(Rec(r));
        return 1;
    }

    // The list's clipboard becomes exactly one copy of the record, so that a
    // record taken elsewhere can be pasted into the list.
    void SetClipboard(const T& record)
    {
        m_Clipboard.clear();
        m_Clipboard.push_back(record);
    }

    int Cut()
    {
        if (!CopySel())
            return 0;
        if (!Delete(-1, 0))
            return 0;
        return 1;
    }

    // Inserts the clipboard before the current row, in copied order. Refused
    // when the list would pass its maximum count.
    int Paste()
    {
        m_CurRow = GetCurSel();
        if (m_CurRow == -1)
            return Refuse();
        if (Full() || Count() + m_Clipboard.Count() > m_FirstIndex + m_MaxCount)
            return Refuse();
        for (int k = 0; k < m_Clipboard.Count(); ++k)
            m_Work->InsertAt(m_FirstIndex + m_CurRow + k, m_Clipboard[k]);
        if (m_Edit && !m_Clipboard.empty() && IsDataRow(m_CurRow))
            *m_Edit = Rec(m_CurRow);
        Refill();
        EndUpdate();
        return 1;
    }

    // ---- lists of file paths ----

    // Appends the paths the list does not hold yet, in order; a path counts
    // as held only when it is equal byte for byte. The number appended.
    int AddFiles(const std::vector<std::string>& paths)
        requires std::is_same_v<T, std::string>
    {
        int added = 0;
        for (const std::string& path : paths) {
            if (std::find(m_Work->begin(), m_Work->end(), path) != m_Work->end())
                continue;
            m_Work->push_back(path);
            ++added;
        }
        ReadSelection();
        EndUpdate();
        return added;
    }

    // ---- commands from keys, accelerators and menus ----

    void SetAccelIds(uint16_t cut, uint16_t copy, uint16_t paste, uint16_t append, uint16_t insert, uint16_t clear,
                     uint16_t del)
    {
        m_AccelIds = MakeIds(cut, copy, paste, append, insert, clear, del);
    }
    void SetPopupIds(uint16_t cut, uint16_t copy, uint16_t paste, uint16_t append, uint16_t insert, uint16_t clear,
                     uint16_t del)
    {
        m_PopupIds = MakeIds(cut, copy, paste, append, insert, clear, del);
    }
    // Takes the ids of a command set and group; 0, ids unchanged, for an
    // unknown set or group.
    int StoreAccelGroup(int set, int group) { return ListAccelIds(set, group, m_AccelIds) ? 1 : 0; }
    int StorePopupGroup(int set, int group) { return ListPopupIds(set, group, m_PopupIds) ? 1 : 0; }

    // A WM_COMMAND (its wParam) from an accelerator or from the popup menu:
    // runs the operation whose id matches, only while the box has the focus.
    int OnCommand(uintptr_t wParam) { return RunCommand(m_AccelIds, wParam); }
    int OnMenuCommand(uintptr_t wParam) { return RunCommand(m_PopupIds, wParam); }

    // A key of a modal dialog becomes the command of its slot, sent to the
    // owning dialog; OnCommand then checks the focus.
    void OnKey(int virtualKey, int ctrlHeld)
    {
        const int slot = ListSlotForKey(m_AccelIds, virtualKey, ctrlHeld != 0);
        if (slot >= 0)
            m_Box->SendCommand(m_AccelIds.id[slot]);
    }

    // ---- row editors ----
    // editor() creates the row editor dialog of the current record, runs it
    // modally and deletes it; it answers the dialog's result, 0 when the
    // dialog could not be created. What the dialog takes from the other
    // windows while it runs is its own run's (cDialog::DoModal).

    template <class Editor>
    int RunRowEditor(Editor&& editor)
    {
        if (GetCurData() == -1)
            return 0;
        const int result = editor();
        if (result)
            Refill();
        // The dialog ran inside a command that froze the box: thaw it whatever the result.
        EndUpdate();
        return result;
    }

    template <class Editor>
    int OpenRowEditor(Editor&& editor)
    {
        return RunRowEditor(std::forward<Editor>(editor));
    }

    // Inserts a default record and opens the row editor on it. Cancelled: the
    // record goes again, result 0. Accepted: the row after it (the one that
    // was current) becomes current again, so a run of inserts keeps its
    // order; result 1. A refused insert answers 0.
    template <class Editor>
    int InsertRowEditor(Editor&& editor)
    {
        if (!InsertNew())
            return 0;
        if (RunRowEditor(std::forward<Editor>(editor)) == 0) {
            Delete(m_CurRow, 1);
            return 0;
        }
        SelectNext(1);
        return 1;
    }

    // ---- state ----

    iListBox* Box() const { return m_Box; }
    cVector<T>* WorkVec() const { return m_Work; }
    cVector<T>* BoundVec() const { return m_Bound; }
    T* EditBuf() const { return m_Edit; }
    cVector<T>& Clipboard() { return m_Clipboard; }
    const T& Blank() const { return m_Blank; }
    int CurRow() const { return m_CurRow; }
    int AnchorRow() const { return m_AnchorRow; }
    int TopRow() const { return m_TopRow; }
    const cVector<int>& SelFlags() const { return m_Flags; }
    bool IsMulti() const { return m_Multi; }
    bool AllowsNone() const { return m_AllowNone; }
    int FirstIndex() const { return m_FirstIndex; }
    int MinCount() const { return m_MinCount; }
    int MaxCount() const { return m_MaxCount; }
    const sListIds& AccelIds() const { return m_AccelIds; }
    const sListIds& PopupIds() const { return m_PopupIds; }
    const std::string& AppendText() const { return m_AppendText; }

    int Count() const { return m_Work ? m_Work->Count() : 0; }
    // Shown records (the records from the first index on).
    int DataRows() const { return Count() > m_FirstIndex ? Count() - m_FirstIndex : 0; }
    int RowCount() const { return DataRows() + (m_AppendRow ? 1 : 0); }
    bool IsDataRow(int row) const { return row >= 0 && row < DataRows(); }

private:
    T& Rec(int row) { return m_Work->At(m_FirstIndex + row); }
    bool Full() const { return Count() >= m_FirstIndex + m_MaxCount; }
    bool AtMinimum() const { return m_FirstIndex + m_MinCount >= Count(); }

    int Refuse()
    {
        m_Box->Beep();
        return 0;
    }

    int FirstFlagged() const
    {
        for (int r = 0; r < m_Flags.Count(); ++r)
            if (m_Flags[r])
                return r;
        return -1;
    }

    static sListIds MakeIds(uint16_t cut, uint16_t copy, uint16_t paste, uint16_t append, uint16_t insert,
                            uint16_t clear, uint16_t del)
    {
        sListIds ids;
        const uint16_t all[ListSlotCount] = {cut, copy, paste, append, insert, clear, del};
        for (int i = 0; i < ListSlotCount; ++i)
            ids.id[i] = all[i];
        return ids;
    }

    int RunCommand(const sListIds& ids, uintptr_t wParam)
    {
        const uint16_t id = static_cast<uint16_t>(wParam & 0xFFFF);
        if (!m_Box->HasFocus() || id == 0)
            return 0;
        for (int slot = 0; slot < ListSlotCount; ++slot) {
            if (ids.id[slot] != id)
                continue;
            switch (slot) {
            case ListSlotCut: return Cut();
            case ListSlotCopy: return CopySel();
            case ListSlotPaste: return Paste();
            case ListSlotAppend: return Append();
            case ListSlotInsert: return InsertNew();
            case ListSlotClear: return Clear();
            default: return Delete(-1, 0);
            }
        }
        return 0;
    }

    iListBox* m_Box = nullptr;
    int m_CurRow = -1;
    int m_AnchorRow = -1;
    cVector<int> m_Flags;
    int m_SavedCurRow = -1;
    cVector<int> m_SavedFlags;
    int m_TopRow = 0;
    bool m_Multi = false;
    cVector<T>* m_Bound = nullptr;
    cVector<T>* m_Work = nullptr;
    T* m_Edit = nullptr;
    cVector<T> m_Clipboard;
    T m_Blank{};
    bool m_Numbered = false;
    int m_MinCount = 0;
    int m_MaxCount = 0;
    bool m_AllowNone = false;
    int m_FirstIndex = 0;
    bool m_AppendRow = false;
    std::string m_AppendText;
    sListIds m_AccelIds;
    sListIds m_PopupIds;
    ListRowTextFn<T> m_RowText = nullptr;
    ListRowTextCtxFn<T> m_RowTextCtx = nullptr;
    const void* m_RowContext = nullptr;
};
