#include "base/heapblock.h"

#include <cstddef>
#include <gtest/gtest.h>

#if defined(__GLIBC__)
// The C library's own allocator, which the address sanitizer does not
// replace: its blocks are those the native build's heap hands out.
extern "C" void* __libc_malloc(size_t size);
extern "C" void __libc_free(void* p);
#endif

namespace {

TEST(HeapBlock, NoBlockSizeHoldsMoreThanTheEstimateCountsForIt)
{
    EXPECT_EQ(HeapBlockBytes(0), 0u) << "nothing asked, nothing held";
    // Steps of 16 with a header of 16 beside each block.
    const struct {
        uint64_t requested, held;
    } cases[] = {{1, 32}, {16, 32}, {17, 48}, {24, 48}, {2056, 2080}, {8192, 8208}};
    for (const auto& c : cases)
        EXPECT_EQ(HeapBlockBytes(c.requested), c.held) << c.requested;
#if defined(__GLIBC__)
    // The C library keeps a block's size, and with it its header and its
    // rounding, in the word before the block (the low three bits are flags).
    for (size_t n = 1; n <= 8192; ++n) {
        void* p = __libc_malloc(n);
        ASSERT_NE(p, nullptr);
        const size_t held = static_cast<const size_t*>(p)[-1] & ~size_t{7};
        __libc_free(p);
        ASSERT_LE(held, HeapBlockBytes(n)) << n << " bytes asked";
        ASSERT_GE(held, n);
    }
#endif
}

}
