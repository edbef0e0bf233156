/*
 * Selects one row with a click, deletes another through the list's right-click menu, and checks
 * the items offered and that the menu's top left corner is where the button came up.
 */
#include "tests/win/rowmenu_win.h"

#include "tests/win/authorinput_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

void DeleteRowThroughItsMenu(HWND list, int current, int row, const std::function<void()>& pump)
{
    ClickListRow(list, current, pump);
    EXPECT_EQ(RightClickListRow(list, row, {VK_UP, VK_RETURN}, pump),
              (std::vector<std::string>{"切り取り", "コピー", "貼り付け", "新規挿入", "削除"}))
        << DescribeControl(list);
    const sListMenuPlace place = LastListMenuPlace();
    EXPECT_EQ(place.menu.left, place.release.x) << DescribeControl(list);
    EXPECT_EQ(place.menu.top, place.release.y) << DescribeControl(list);
}
