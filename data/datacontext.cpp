/*
 * Chooses the context that index checks use: the calling thread's innermost scope, or else the
 * shared program context.
 */
#include "data/datacontext.h"

namespace {

cDataContext g_ProgramContext;
// Per thread: the stage reader runs on the worker thread with a context of its own.
thread_local const cDataContext* t_Current = nullptr;

}

const iPaletteLists* cDataContext::Palette(int kind) const
{
    switch (kind) {
    case PaletteCommon:
        return commonPalette;
    case PaletteStage:
        return stagePalette;
    default:
        return nullptr;
    }
}

bool cDataContext::OutsideDb(eDbList list, int32_t index) const
{
    // Without a database the answer is false, so the reference is accepted. With 3 entries, 0 to 2
    // pass, while 3 and -1 are outside.
    return database && IndexOutside(index, database->ListCount(list));
}

bool cDataContext::OutsidePalette(int paletteKind, eEntryKind kind, int32_t index) const
{
    const iPaletteLists* palette = Palette(paletteKind);
    return palette && IndexOutside(index, palette->EntryCount(kind));
}

cDataContext& ProgramDataContext()
{
    return g_ProgramContext;
}

const cDataContext& CurrentDataContext()
{
    return t_Current ? *t_Current : g_ProgramContext;
}

cDataContextScope::cDataContextScope(const cDataContext& context) : m_Previous(t_Current)
{
    // Only the address is kept, so the context must outlive the scope. Nested scopes must end in
    // reverse order.
    t_Current = &context;
}

cDataContextScope::~cDataContextScope()
{
    t_Current = m_Previous;
}
