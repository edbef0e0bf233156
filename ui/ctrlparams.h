#pragma once
// Binding records of the numeric, spin, check, slider and combo controls: what
// a dialog fills in its constructor and the control takes when it is attached.
#include "app/containers.h"

#include <cstdint>
#include <string>

template <class T>
struct CtrlEditValParam {
    uint16_t m_Id = 0;
    T* m_Var = nullptr;
    T m_Min{};
    T m_Max{};
    uint16_t m_SpinId = 0;  // 0: no up-down control
    T m_Step{};

    void Set(uint16_t id, T* var, T minimum, T maximum, uint16_t spinId, T step)
    {
        m_Id = id;
        m_Var = var;
        m_Min = minimum;
        m_Max = maximum;
        m_SpinId = spinId;
        m_Step = step;
    }
};

template <class T>
struct CtrlSpinParam {
    uint16_t m_Id = 0;
    T m_Step{};
    T m_Min{};
    T m_Max{};

    void Set(uint16_t id, T step, T minimum, T maximum)
    {
        m_Id = id;
        m_Step = step;
        m_Min = minimum;
        m_Max = maximum;
    }
};

// A check box and its state variable.
template <class T>
struct CtrlBinding {
    uint16_t m_Id = 0;
    T* m_Var = nullptr;

    void Set(uint16_t id, T* var)
    {
        m_Id = id;
        m_Var = var;
    }
};

struct CtrlSliderParam {
    uint16_t m_Id = 0;
    int32_t* m_Var = nullptr;
    int32_t m_Min = 0;
    int32_t m_Max = 0;
    int32_t m_Page = 0;
    int32_t m_Line = 0;
    uint16_t m_PartnerId = 0;  // 0: no partner edit

    void Set(uint16_t id, int32_t* var, int32_t minimum, int32_t maximum, int32_t page, int32_t line,
             uint16_t partnerId)
    {
        m_Id = id;
        m_Var = var;
        m_Min = minimum;
        m_Max = maximum;
        m_Page = page;
        m_Line = line;
        m_PartnerId = partnerId;
    }
};

// A combo's entries come from one of: a table of C strings or of strings
// (each ended by an empty string), or a vector of strings built at run time.
// No binding of the program sets a value table; it is kept for the type.
template <class T>
struct CtrlComboParam {
    uint16_t m_Id = 0;
    T* m_Var = nullptr;
    const char* const* m_Table = nullptr;
    const std::string* m_StringTable = nullptr;
    const cVector<std::string>* m_List = nullptr;
    int32_t m_Offset = 0;
    const cVector<T>* m_ValueTable = nullptr;

    void SetTable(uint16_t id, T* var, const char* const* table, int32_t offset)
    {
        *this = CtrlComboParam();
        m_Id = id;
        m_Var = var;
        m_Table = table;
        m_Offset = offset;
    }
    void SetTable(uint16_t id, T* var, const std::string* table, int32_t offset)
    {
        *this = CtrlComboParam();
        m_Id = id;
        m_Var = var;
        m_StringTable = table;
        m_Offset = offset;
    }
    void SetList(uint16_t id, T* var, const cVector<std::string>* list, int32_t offset)
    {
        *this = CtrlComboParam();
        m_Id = id;
        m_Var = var;
        m_List = list;
        m_Offset = offset;
    }
};
