/*
 * Defines the ids as plain integer macros, no two alike, which a resource script and C++ code can
 * both include.
 */
#pragma once
// Ids of the framework tests' resources.
#define IDD_TEST 2000
#define IDD_PAGE1 2001
#define IDD_PAGE2 2002
#define IDD_MISSING 2999
#define IDA_TEST 2100
#define IDC_TEXT1 2010
#define IDC_TEXT2 2011
#define IDC_LIST 2012
#define IDC_BUTTON 2013
#define IDC_CANVAS 2014
#define IDC_PAGEEDIT 2020
#define IDC_HBAR 1008
#define IDC_VBAR 1009
#define IDM_ACCEL 40001
