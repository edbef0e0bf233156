/*
 * Registers the values of one sword frame, with the two mirror switches joining the list only from
 * version 138 on; the defaults turn on X mirroring once Clear has run.
 */
#include "data/dbswordframe.h"

const char* const SwordDirectionNames[5] = {"前", "後", "上", "下", ""};

void cDbSwordFrame::SetDefaults()
{
    Clear();
    m_InvertXRight = 1;
}

void cDbSwordFrame::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterIntField(&m_OffsetX);
    RegisterIntField(&m_OffsetY);
    if (version >= 138) {
        RegisterIntField(&m_InvertXRight);
        RegisterIntField(&m_InvertYRight);
    }
    RegisterIntField(&m_Direction);
    RegisterIntField(&m_SourceX);
    RegisterIntField(&m_SourceY);
    RegisterIntField(&m_Width);
    RegisterIntField(&m_Height);
    RegisterIntField(&m_Time);
}
