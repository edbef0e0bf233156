/*
 * Registers a window's placement according to the file version and pulls a loaded corner back into
 * the full-screen size.
 */
#include "data/windowpos.h"

#include "base/platform.h"
#include "base/strutil.h"

void cWindowPos::RegisterFields(uint32_t version)
{
    ClearFields();
    if (version > 71)
        RegisterIntField(&m_Saved);
    RegisterIntField(&m_X);
    RegisterIntField(&m_Y);
    RegisterIntField(&m_Width);
    RegisterIntField(&m_Height);
    if (version > 121)
        RegisterIntField(&m_Shown);
}

void cWindowPos::Set(int x, int y, int width, int height)
{
    m_X = x;
    m_Y = y;
    m_Width = width;
    m_Height = height;
    m_Saved = 1;
}

bool cWindowPos::Load(cInStream& stream)
{
    bool ok = cDataRecord::Load(stream);
    int width = 0, height = 0;
    Platform().GetFullScreenSize(width, height);
    // Runs even after a failed read, whose result is still returned; width and height are left as
    // loaded.
    Clamp(&m_X, 0, width);
    Clamp(&m_Y, 0, height);
    return ok;
}
