#pragma once
// The part of a bound combo box that needs no window: where its entries come
// from, and how a list position and the bound value map onto each other
// (value = position + offset, or entry p of a value table).
#include "base/containers.h"
#include "ui/ctrlparams.h"

#include <cstdint>
#include <string>

// Debug-only reports of a combo used in a way it does not support.
extern const char* const ComboPosToDataFailed;
extern const char* const ComboSetMinUnsupported;
extern const char* const ComboAdjustUnsupported;
void ReportComboMisuse(const char* text);

template <class T>
class cComboModel {
public:
    void Bind(const CtrlComboParam<T>& param)
    {
        m_Table = param.table;
        m_StringTable = param.stringTable;
        m_List = param.list;
        m_Offset = param.offset;
        m_ValueTable = param.valueTable;
    }

    // A new source of entries; the other sources are forgotten.
    void SetStringTable(const char* const* table)
    {
        ClearSources();
        m_Table = table;
    }
    void SetStringTable(const std::string* table)
    {
        ClearSources();
        m_StringTable = table;
    }
    void SetStrings(const cVector<std::string>* list)
    {
        ClearSources();
        m_List = list;
    }

    // Entries of a table run up to its first empty string.
    int Count() const
    {
        int n = 0;
        if (m_Table)
            while (m_Table[n] && m_Table[n][0])
                ++n;
        else if (m_StringTable)
            while (!m_StringTable[n].empty())
                ++n;
        else if (m_List)
            n = m_List->Count();
        return n;
    }
    const char* Text(int position) const
    {
        if (position < 0 || position >= Count())
            return "";
        if (m_Table)
            return m_Table[position];
        if (m_StringTable)
            return m_StringTable[position].c_str();
        return (*m_List)[position].c_str();
    }

    int32_t Offset() const { return m_Offset; }
    bool HasValueTable() const { return m_ValueTable != nullptr; }

    // The position showing a value, -1 for none. An 8- or 16-bit value that
    // wrapped when a position beyond the type's positive half was stored
    // still finds its entry.
    int DataToPos(T value) const
    {
        const int count = Count();
        if (m_ValueTable) {
            for (int i = 0; i < m_ValueTable->Count() && i < count; ++i)
                if ((*m_ValueTable)[i] == value)
                    return i;
            return -1;
        }
        int64_t position = static_cast<int64_t>(value) - m_Offset;
        if constexpr (sizeof(T) < 4) {
            constexpr int64_t Wrap = int64_t(1) << (8 * sizeof(T));
            if (position < 0 || position >= count) {
                const int64_t unwrapped = ((position % Wrap) + Wrap) % Wrap;
                if (unwrapped < count)
                    position = unwrapped;
            }
        }
        return position >= 0 && position < count ? static_cast<int>(position) : -1;
    }

    // The value of a position; -1 (no selection) gives offset - 1. ok is false
    // for a position outside a value table (the result is then -1).
    T PosToData(int position, bool* ok = nullptr) const
    {
        if (ok)
            *ok = true;
        if (!m_ValueTable || position == -1)
            return static_cast<T>(static_cast<int64_t>(position) + m_Offset);
        if (position >= 0 && position < m_ValueTable->Count())
            return (*m_ValueTable)[position];
        ReportComboMisuse(ComboPosToDataFailed);
        if (ok)
            *ok = false;
        return static_cast<T>(-1);
    }

    // CtrlToData: the bound value of a selection. Without a selection (nothing
    // chosen, or a value that has no entry) the bound value is kept.
    bool Apply(int position, T& bound) const
    {
        if (position < 0)
            return false;
        bool ok = false;
        const T value = PosToData(position, &ok);
        if (!ok)
            return false;
        bound = value;
        return true;
    }

    // Adjust: a selection before the first entry (or none) moves to the first
    // entry, one after the last to the last; -1 when there are no entries.
    // Works on positions, so a wrapped 8-bit value is not mistaken for a low one.
    int AdjustPos(int position) const
    {
        if (m_ValueTable) {
            ReportComboMisuse(ComboAdjustUnsupported);
            return position;
        }
        const int count = Count();
        if (position < 0)
            return count > 0 ? 0 : -1;
        if (position >= count)
            return count - 1;
        return position;
    }

    // The selection after the entries were replaced: the entry of the value
    // selected before when it still has one, else the first entry.
    int RefillPos(int oldPosition) const
    {
        const int position = oldPosition < 0 ? -1 : DataToPos(PosToData(oldPosition));
        return AdjustPos(position);
    }

    // SetMin: a new offset; a bound value below it is raised to it. False (and
    // nothing changed) for a combo with a value table.
    bool SetMin(int32_t value, T& bound)
    {
        if (m_ValueTable) {
            ReportComboMisuse(ComboSetMinUnsupported);
            return false;
        }
        m_Offset = value;
        if (static_cast<int64_t>(bound) < value)
            bound = static_cast<T>(value);
        return true;
    }

private:
    void ClearSources()
    {
        m_Table = nullptr;
        m_StringTable = nullptr;
        m_List = nullptr;
    }

    const char* const* m_Table = nullptr;
    const std::string* m_StringTable = nullptr;
    const cVector<std::string>* m_List = nullptr;
    int32_t m_Offset = 0;
    const cVector<T>* m_ValueTable = nullptr;
};
