#pragma once
// Item ids of the database window's pages and the item tables that the
// dialog item check holds against their templates (the dialog and list ids
// of each tab stand in DbPageTable, editor/project/databasewnd.h).
#include "ui/dialogitems.h"

#include <cstdint>

// Every page.
constexpr uint16_t DbFocusPictureId = 1006;
constexpr uint16_t DbNameId = 1002;
constexpr uint16_t DbNewId = 1066;
constexpr uint16_t DbClearId = 1056;
constexpr uint16_t DbCountId = 11071;
// The pages with a file.
constexpr uint16_t DbPathId = 1003;
constexpr uint16_t DbSameAsFileId = 14390;
constexpr uint16_t DbBrowseId = 1055;
// The special-bitmap page.
constexpr uint16_t DbGiantId = 14391;
constexpr uint16_t DbGiantScaleId = 1266;
// The sound and music pages.
constexpr uint16_t DbPlayId = 1309;

// One per tab, in tab order.
extern const sDlgItemTable DbPageItems[10];
