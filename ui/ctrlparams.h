#pragma once
// Binding records of the numeric, spin, check, slider and combo controls: what
// a dialog fills in its constructor and the control takes when it is attached.
#include "base/containers.h"

#include <cstdint>
#include <string>

template <class T>
struct CtrlEditValParam {
    uint16_t id = 0;
    T* var = nullptr;
    T minimum{};
    T maximum{};
    uint16_t spinId = 0;  // 0: no up-down control
    T step{};

    void Set(uint16_t ctrlId, T* bound, T low, T high, uint16_t spinCtrlId, T stepBy)
    {
        id = ctrlId;
        var = bound;
        minimum = low;
        maximum = high;
        spinId = spinCtrlId;
        step = stepBy;
    }
};

template <class T>
struct CtrlSpinParam {
    uint16_t id = 0;
    T step{};
    T minimum{};
    T maximum{};

    void Set(uint16_t ctrlId, T stepBy, T low, T high)
    {
        id = ctrlId;
        step = stepBy;
        minimum = low;
        maximum = high;
    }
};

// A check box and its state variable.
template <class T>
struct CtrlBinding {
    uint16_t id = 0;
    T* var = nullptr;

    void Set(uint16_t ctrlId, T* bound)
    {
        id = ctrlId;
        var = bound;
    }
};

struct CtrlSliderParam {
    uint16_t id = 0;
    int32_t* var = nullptr;
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t page = 0;
    int32_t line = 0;
    uint16_t partnerId = 0;  // 0: no partner edit

    void Set(uint16_t ctrlId, int32_t* bound, int32_t low, int32_t high, int32_t pageSize, int32_t lineSize,
             uint16_t partnerCtrlId)
    {
        id = ctrlId;
        var = bound;
        minimum = low;
        maximum = high;
        page = pageSize;
        line = lineSize;
        partnerId = partnerCtrlId;
    }
};

// A combo's entries come from one of: a table of C strings or of strings
// (each ended by an empty string), or a vector of strings built at run time.
// No binding of the program sets a value table; it is kept for the type.
template <class T>
struct CtrlComboParam {
    uint16_t id = 0;
    T* var = nullptr;
    const char* const* table = nullptr;
    const std::string* stringTable = nullptr;
    const cVector<std::string>* list = nullptr;
    int32_t offset = 0;
    const cVector<T>* valueTable = nullptr;

    void SetTable(uint16_t ctrlId, T* bound, const char* const* strings, int32_t first)
    {
        *this = CtrlComboParam();
        id = ctrlId;
        var = bound;
        table = strings;
        offset = first;
    }
    void SetTable(uint16_t ctrlId, T* bound, const std::string* strings, int32_t first)
    {
        *this = CtrlComboParam();
        id = ctrlId;
        var = bound;
        stringTable = strings;
        offset = first;
    }
    void SetList(uint16_t ctrlId, T* bound, const cVector<std::string>* lines, int32_t first)
    {
        *this = CtrlComboParam();
        id = ctrlId;
        var = bound;
        list = lines;
        offset = first;
    }
};
