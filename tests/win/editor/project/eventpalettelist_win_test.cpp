// The template list of the event palette keeps the height its template gives
// it, as the world map's other lists do: it does not shrink to whole rows.
#include "editor/project/worldeventpalettewnd_win.h"
#include "tests/win/editor/project/worldmapwndfixture_win.h"

TEST_F(WorldMapWndTest, TheTemplateListKeepsItsTemplateHeight)
{
    Command(40050);   // the event layer from the menu, with its palette
    Pump();
    ASSERT_TRUE(wnd->m_lpEventPalette);
    const HWND palette = wnd->m_lpEventPalette->m_hWnd;
    const HWND list = GetDlgItem(palette, 1241);
    ASSERT_TRUE(list);
    EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & LBS_NOINTEGRALHEIGHT);
    // 134 dialog units high in the template.
    RECT wanted = {0, 0, 1, 134};
    MapDialogRect(palette, &wanted);
    RECT box = {};
    GetWindowRect(list, &box);
    EXPECT_EQ(box.bottom - box.top, wanted.bottom);
}
