#pragma once
// The value types of the numeric edit control: a type code from the type
// itself (never from a run-time type name, which compilers spell in their own
// ways) and the range an integer read from text is first held to.
#include <cstdint>
#include <type_traits>

enum eEditValType {
    EditValOther = -1,
    EditValChar = 0,
    EditValUChar = 1,
    EditValShort = 2,
    EditValUShort = 3,
    EditValInt = 4,
    EditValUInt = 5,
    EditValFloat = 6,
    EditValDouble = 7,
};

template <class T>
constexpr int EditValTypeCode()
{
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, signed char> || (std::is_same_v<U, char> && std::is_signed_v<char>))
        return EditValChar;
    else if constexpr (std::is_same_v<U, unsigned char> || (std::is_same_v<U, char> && !std::is_signed_v<char>))
        return EditValUChar;
    else if constexpr (std::is_same_v<U, short>)
        return EditValShort;
    else if constexpr (std::is_same_v<U, unsigned short>)
        return EditValUShort;
    else if constexpr (std::is_same_v<U, int>)
        return EditValInt;
    else if constexpr (std::is_same_v<U, unsigned int>)
        return EditValUInt;
    else if constexpr (std::is_same_v<U, float>)
        return EditValFloat;
    else if constexpr (std::is_same_v<U, double>)
        return EditValDouble;
    else
        return EditValOther;
}

constexpr bool EditValIsFloating(int code)
{
    return code == EditValFloat || code == EditValDouble;
}

// Largest and smallest value of a type code; -1 for the floating types and
// for unknown types, which are never clamped by type.
constexpr int64_t EditValTypeMax(int code)
{
    switch (code) {
    case EditValChar: return 127;
    case EditValUChar: return 255;
    case EditValShort: return 32767;
    case EditValUShort: return 65535;
    case EditValInt: return 2147483647;
    case EditValUInt: return 4294967295LL;
    default: return -1;
    }
}

constexpr int64_t EditValTypeMin(int code)
{
    switch (code) {
    case EditValChar: return -128;
    case EditValUChar: return 0;
    case EditValShort: return -32768;
    case EditValUShort: return 0;
    case EditValInt: return -2147483648LL;
    case EditValUInt: return 0;
    default: return -1;
    }
}
