#pragma once
// Ids of the record-list tests' dialogs.
#define IDD_LISTTEST 3000
#define IDD_ROWEDIT 3001
#define IDD_LISTMODAL 3002
#define IDC_LT_LIST 3010
#define IDC_LT_EDIT 3011
#define IDC_LT_SINGLE 3012
