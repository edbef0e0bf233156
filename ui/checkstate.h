#pragma once
// The check state of a box and the variable that holds it: 0 cleared, 1 set,
// 2 indeterminate (a three-state box), passed through unchanged. An 8-bit
// state widens with its sign for a signed variable and without for an
// unsigned one; a state read back keeps the low byte in an 8-bit variable.
#include <type_traits>

template <class T>
int CheckStateToButton(T state)
{
    static_assert(std::is_integral_v<T>, "check states are integers");
    return static_cast<int>(state);
}

template <class T>
T CheckStateFromButton(int state)
{
    static_assert(std::is_integral_v<T>, "check states are integers");
    return static_cast<T>(state);
}
