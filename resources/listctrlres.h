#pragma once
// Resource numbers of the record lists' keys and right-click menus, shared by
// the resource script and the code that picks a list's command ids. Plain
// macros only: the resource compiler reads this file too.

// Accelerator tables. Each binds the list keys of one command group; 105 is
// also the main editor window's table and carries its keys besides.
#define IDA_LIST_FIXED1 105
#define IDA_LIST_FIXED2 106
#define IDA_LIST_FIXED3 107
#define IDA_LIST_VAR1 108
#define IDA_LIST_VAR3 109
#define IDA_LIST_VAR2 110
#define IDA_LIST_FIXED4 111
#define IDA_LIST_VAR4 112

// Right-click menus of the lists: one popup each.
#define IDM_LIST_FIXED1 112
#define IDM_LIST_FIXED2 113
#define IDM_LIST_FIXED3 114
#define IDM_LIST_VAR1 115
#define IDM_LIST_VAR2 116
#define IDM_LIST_VAR3 117
#define IDM_LIST_FIXED4 176
#define IDM_LIST_VAR4 177

// List commands sent by the accelerator keys, group by group.
#define ID_LIST1_COPY 40001
#define ID_LIST1_APPEND 40002
#define ID_LIST1_PASTE 40007
#define ID_LIST1_CLEAR 40008
#define ID_LIST1_CUT 40009
#define ID_LIST1_INSERT 40033
#define ID_LIST1_DELETE 40032

#define ID_LIST2_COPY 40012
#define ID_LIST2_APPEND 40013
#define ID_LIST2_PASTE 40017
#define ID_LIST2_CLEAR 40018
#define ID_LIST2_CUT 40019
#define ID_LIST2_INSERT 40034
#define ID_LIST2_DELETE 40035

#define ID_LIST3_COPY 40022
#define ID_LIST3_APPEND 40023
#define ID_LIST3_PASTE 40027
#define ID_LIST3_CLEAR 40028
#define ID_LIST3_CUT 40029
#define ID_LIST3_INSERT 40036
#define ID_LIST3_DELETE 40037

#define ID_LIST4_COPY 40091
#define ID_LIST4_APPEND 40092
#define ID_LIST4_PASTE 40096
#define ID_LIST4_CLEAR 40097
#define ID_LIST4_CUT 40098
#define ID_LIST4_INSERT 40101
#define ID_LIST4_DELETE 40102

// List commands of the right-click menus (no menu has an append item).
#define ID_POPUP1_CUT 40038
#define ID_POPUP1_COPY 40039
#define ID_POPUP1_PASTE 40040
#define ID_POPUP1_CLEAR 40041
#define ID_POPUP1_INSERT 40042
#define ID_POPUP1_DELETE 40043

#define ID_POPUP2_CUT 40103
#define ID_POPUP2_COPY 40104
#define ID_POPUP2_PASTE 40105
#define ID_POPUP2_INSERT 40106
#define ID_POPUP2_DELETE 40107
#define ID_POPUP2_CLEAR 40113

#define ID_POPUP3_CUT 40108
#define ID_POPUP3_COPY 40109
#define ID_POPUP3_PASTE 40110
#define ID_POPUP3_INSERT 40111
#define ID_POPUP3_DELETE 40112
#define ID_POPUP3_CLEAR 40114

#define ID_POPUP4_CUT 40115
#define ID_POPUP4_COPY 40116
#define ID_POPUP4_PASTE 40117
#define ID_POPUP4_CLEAR 40118
#define ID_POPUP4_INSERT 40119
#define ID_POPUP4_DELETE 40120

// The main editor window's own keys in table 105.
#define ID_MAIN_NEW_STAGE 40003
#define ID_MAIN_OPEN_STAGE 40004
#define ID_MAIN_SAVE_STAGE 40005
#define ID_MAIN_TEST_PLAY 40006
#define ID_MAIN_REDO 40010
#define ID_MAIN_UNDO 40011
#define ID_MAIN_GAME_TEST_PLAY 40133
#define ID_MAIN_KEY_CTRL_D 40162
#define ID_MAIN_KEY_SPACE 40163
#define ID_MAIN_KEY_F5 40165
