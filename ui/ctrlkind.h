#pragma once
// Control kinds and how a dialog hands WM_COMMAND notifications to them.

enum eCtrlKind {
    KindPlain = 0,
    KindButton = 1,
    KindEditVal = 2,
    KindText = 3,
    KindBitmap = 4,
    KindCheck = 5,
    KindCombo = 7,
    KindList = 8,
    KindSpin = 9,
    KindSlider = 10,
    KindScroll = 11,
};

// Notification codes (the Win32 values).
constexpr unsigned NotifyBnClicked = 0;          // BN_CLICKED
constexpr unsigned NotifyEnUpdate = 0x0400;      // EN_UPDATE
constexpr unsigned NotifyEnKillFocus = 0x0200;   // EN_KILLFOCUS
constexpr unsigned NotifyCbnSelChange = 1;       // CBN_SELCHANGE
constexpr unsigned NotifyLbnSelChange = 1;       // LBN_SELCHANGE
constexpr unsigned NotifyLbnKillFocus = 5;       // LBN_KILLFOCUS

enum class eCtrlCall { None, Change, KillFocus };

// Which control operation a notification of a control of this kind runs.
eCtrlCall CtrlCallFor(int kind, unsigned code);

// Whether the notification means the control's value changed (the dialog
// then stores its values).
bool CtrlCodeMeansChange(int kind, unsigned code);
