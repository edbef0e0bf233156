// Fuzz target of the code command's check. Input: the code text itself (up
// to 4 KiB, far beyond the 100 bytes the dialog allows). The check must end
// without a crash, an overread or undefined arithmetic, and it passes exactly
// when it reported nothing.
#include "editor/flows/exprchecker.h"
#include "editor/flows/random15.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    int messages = 0;
    cRandom15 random(static_cast<uint32_t>(size));
    cExprChecker checker([&](const std::string& message) { messages += message.empty() ? 0 : 1; },
                         [&] { return random.Next(); });
    const int passed = checker.CheckExpression(text, nullptr);
    if (passed != (messages == 0))
        abort();
    return 0;
}
