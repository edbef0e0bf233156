#pragma once
// The bytes the process has allocated, as the address sanitizer's allocator
// counts them, for the tests of what a release leaves held. Without the
// sanitizer nothing is counted: HeldNow is 0 and CountsHeldBytes false.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#if defined(__SANITIZE_ADDRESS__)
constexpr bool CountsHeldBytes = true;
#else
constexpr bool CountsHeldBytes = false;
#endif

inline size_t HeldNow()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return 0;
#endif
}

// The bytes held now beyond a count taken before.
inline size_t HeldSince(size_t before)
{
    const size_t now = HeldNow();
    return now > before ? now - before : 0;
}
