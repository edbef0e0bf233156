#pragma once
// The saved placement of one tool window in the editor configuration.
#include "base/datarecord.h"

#include <cstdint>

class cWindowPos : public cDataRecord {
public:
    int32_t m_Saved = 0;   // 1 once the window stored its placement; until then it uses its built-in one
    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_Shown = 1;

    cWindowPos() { cWindowPos::SetDefaults(); }

    void SetDefaults() override
    {
        Clear();
        m_Shown = 1;
    }
    void Set(int x, int y, int width, int height);

    // After a change of display a window must not reopen off the screen, so
    // the corner is kept inside the full-screen client area.
    bool Load(cInStream& stream) override;

protected:
    void RegisterFields(uint32_t version) override;
};
