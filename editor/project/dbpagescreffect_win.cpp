/*
 * Joins the shared effect page to the screen effect list and the screen effect kinds, adding no
 * behaviour.
 */
#include "editor/project/dbpagescreffect_win.h"

#include "app/appobjects_win.h"

cDbPageScrEffect::cDbPageScrEffect(cWindow* owner, cWindowManager* manager)
    : cDbPageParamEffect<cDbScrEffect>(DbPageTable[DbTabScrEffect], Database.m_ScrEffects, ScrEffectKinds, owner,
                                       manager)
{
}
