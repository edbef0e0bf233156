/*
 * Puts the edit layer and cursor back to 0, keeping m_Path.
 */
#include "editor/project/worldmapedit.h"

void cWorldMapEdit::Reset()
{
    m_EditLayer = 0;
    m_CursorX = 0;
    m_CursorY = 0;
}
