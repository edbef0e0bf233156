#pragma once
// Opens the data window of a kind on the project's default entry of that kind
// (edit source 3): every managed window is disabled, the window the holder
// still points to is deleted, and the new one is listed with the window
// manager under the holder, which the manager clears when it closes. The
// holder is the member of the window that opened it (owner).
//
// Stands in for the entry editors' own opener of the same name until they
// provide it; the project options page calls only this name.
class cBlockDataWnd;
class cCharaDataWnd;
class cItemDataWnd;
class cWindow;
class cWindowManager;

void OpenDefaultEntry(cBlockDataWnd*& holder, cWindow* owner, cWindowManager* manager);
void OpenDefaultEntry(cCharaDataWnd*& holder, cWindow* owner, cWindowManager* manager);
void OpenDefaultEntry(cItemDataWnd*& holder, cWindow* owner, cWindowManager* manager);
