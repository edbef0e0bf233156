#pragma once
// The menu of a list of rows (cCtrlList) as an author uses it on a row.
#include <windows.h>

#include <functional>

// A click makes row current current, then a right click on row opens the
// list's menu and picks 削除, its last item (Up from the first wraps to
// it). Fails the test unless the menu is the list's own (切り取り, コピー,
// 貼り付け, 新規挿入, 削除) and opens where the button came up; what the
// delete took is the caller's to check.
void DeleteRowThroughItsMenu(HWND list, int current, int row, const std::function<void()>& pump);
