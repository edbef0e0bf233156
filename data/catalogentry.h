#pragma once
// One parameter descriptor of a static parameter table: what the editor
// calls the value, the range it offers and the value it resets to. An entry
// with an empty label stands for a parameter the kind does not use.
#include <cstdint>

class cCatalogEntry {
public:
    constexpr cCatalogEntry() = default;
    constexpr cCatalogEntry(const char* label, int16_t minimum, int16_t maximum, int16_t defaultValue)
        : m_Label(label), m_Min(minimum), m_Max(maximum), m_Default(defaultValue)
    {
    }

    constexpr bool IsUsed() const { return m_Label[0] != '\0'; }

    const char* m_Label = "";
    int16_t m_Min = 0;
    int16_t m_Max = 0;
    int16_t m_Default = 0;
};
