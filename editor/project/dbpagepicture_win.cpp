/*
 * Binds the generic database page to the project's pictures and lets its file part write into the
 * edit copy.
 */
#include "editor/project/dbpagepicture_win.h"

#include "app/appobjects_win.h"

namespace {

const sDbFileChoice PictureFiles = {"bmp\\picture\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};

}

cDbPagePicture::cDbPagePicture(cWindow* owner, cWindowManager* manager)
    : cDbPageOf<cDbPicture>(DbPageTable[DbTabPicture], Database.m_Pictures, owner, manager)
{
    SetFilePart(&m_Edit.m_File, &m_Edit.m_NameFromFile, PictureFiles);
}
