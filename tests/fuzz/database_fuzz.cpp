// Feeds arbitrary bytes to the reader of a database list file. The first
// byte picks the list; the rest is the file itself: the data version, then
// the list. A damaged file must fail its load without reading past the data,
// allocating from an unread count or reaching a container check; a file
// that loads must save and load back to the same bytes.
#include "base/datarecord.h"
#include "base/platform.h"
#include "tests/support/forwardingplatform.h"
#include "data/database.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static cTrapPlatform trap;
    SetPlatform(&trap);
    if (size < 1)
        return 0;
    const int list = data[0] % cDatabase::ListCount;

    // As the file opener does: the first four bytes are the load version.
    cInStream stream(data + 1, size - 1);
    int32_t version;
    if (!stream.ReadInt32(version))
        return 0;
    LoadDataVersion = version;

    cDatabase db;
    if (!db.LoadList(list, stream))
        return 0;

    cOutStream first;
    db.SaveList(list, first);
    LoadDataVersion = DataVersion;
    cInStream again(first.Bytes());
    cDatabase reread;
    if (!reread.LoadList(list, again) || again.Remaining() != 0)
        abort();
    cOutStream second;
    reread.SaveList(list, second);
    if (first.Bytes() != second.Bytes())
        abort();
    return 0;
}
