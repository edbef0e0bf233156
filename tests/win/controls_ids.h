/*
 * Plain macros number the dialog and its controls, since a resource script can use preprocessor
 * names but not C++ constants.
 */
#pragma once
// Ids of the bound-control tests' resources.
#define IDD_CONTROLS 2300
#define IDC_INT_EDIT 2301
#define IDC_INT_SPIN 2302
#define IDC_DBL_EDIT 2303
#define IDC_DBL_SPIN 2304
#define IDC_CHAR_EDIT 2305
#define IDC_CHAR_SPIN 2306
#define IDC_COMBO16 2307
#define IDC_COMBO8 2308
#define IDC_CHECK 2309
#define IDC_CHECK3 2310
#define IDC_SLIDER 2311
#define IDC_SLIDER_EDIT 2312
#define IDC_UCHAR_EDIT 2313
