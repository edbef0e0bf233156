#pragma once
// Resource and item ids of the value-input, string-input and message dialogs.
#include "ui/dialogitems.h"

#include <cstdint>

constexpr uint16_t ValueInputDlgId = 101;
constexpr uint16_t StringInputDlgId = 102;
constexpr uint16_t MessageWndDlgId = 132;

constexpr uint16_t InputOkId = 1000;
constexpr uint16_t InputCancelId = 1001;
constexpr uint16_t InputEditId = 1003;
constexpr uint16_t InputSpinId = 1011;
constexpr uint16_t MessageTextId = 1017;

extern const sDlgItemTable ValueInputItems;
extern const sDlgItemTable StringInputItems;
extern const sDlgItemTable MessageWndItems;
