#pragma once
// A page's table of command handlers: each record names a control kind and id
// and the member function that runs when that control reports its change.
#include <cstdint>

// Whether a WM_COMMAND notification code is the change of a control kind:
// BN_CLICKED for buttons and check boxes, EN_CHANGE for the edits,
// CBN_SELCHANGE and LBN_SELCHANGE for combo and list boxes; nothing else.
bool CtrlHandlerAccepts(int32_t kind, unsigned code);

template <class Page>
struct cCtrlHandler {
    using Callback = void (Page::*)();

    int32_t m_Kind = -1;
    uint16_t m_Id = 0;
    Callback m_Callback = nullptr;

    void Init(int32_t kind, uint16_t id, Callback callback)
    {
        m_Kind = kind;
        m_Id = id;
        m_Callback = callback;
    }

    bool Test(uintptr_t wParam) const
    {
        const unsigned id = static_cast<unsigned>(wParam & 0xFFFF);
        const unsigned code = static_cast<unsigned>((wParam >> 16) & 0xFFFF);
        return id == m_Id && CtrlHandlerAccepts(m_Kind, code);
    }
};

// Runs the callback of the first record that accepts the command; true when
// one ran.
template <class Page>
bool RunCtrlHandlers(Page& page, const cCtrlHandler<Page>* handlers, int count, uintptr_t wParam)
{
    for (int i = 0; i < count; ++i) {
        if (handlers[i].Test(wParam)) {
            if (handlers[i].m_Callback)
                (page.*handlers[i].m_Callback)();
            return true;
        }
    }
    return false;
}
