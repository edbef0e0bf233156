#pragma once
// One labelled parameter of a static parameter table: the label shown beside
// the value, the range a dialog allows and the value a new record starts
// with. A slot with an empty label takes no parameter.
#include <cstdint>

struct cCatalogEntry {
    const char* label;
    int16_t minimum;
    int16_t maximum;
    int16_t defaultValue;

    constexpr cCatalogEntry() : label(""), minimum(0), maximum(0), defaultValue(0) {}
    constexpr cCatalogEntry(const char* label, int16_t minimum, int16_t maximum, int16_t defaultValue)
        : label(label), minimum(minimum), maximum(maximum), defaultValue(defaultValue)
    {
    }
    constexpr bool IsEmpty() const { return !label || !*label; }
    constexpr bool IsUsed() const { return !IsEmpty(); }
};
