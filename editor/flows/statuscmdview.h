#pragma once
// What the status command dialog (215) shows, kept between its updates:
// every change runs the enabling rules, and only a new left status sets the
// percentage controls. The operand ranges follow the shown left side on
// every change, so a right kind chosen later gets them too.
#include "editor/shared/statuscondrules.h"

#include <cstdint>

struct sOperandRange {
    int32_t minimum = -999999;
    int32_t maximum = 999999;
    bool operator==(const sOperandRange&) const = default;
};

struct sStatusCmdView {
    // The kinds, the status and variable lists and the operand controls.
    sStatusCondView sides;
    bool invincible = false;   // 1399
    // Set by a new left status only; the template's state until then.
    bool percent = true;       // 1175
    bool percentMode = true;   // 11180
    bool bar = true;           // 1398
    sOperandRange constant;    // 1403
    sOperandRange random;      // 1048, 1054
};

// A change of any control but the two status lists. A status list is
// refilled only while its side shows a status.
void StatusCmdUpdate(sStatusCmdView& view, const sStatusCondShown& shown);
// A new left status (1401), and the dialog's start.
void StatusCmdLeftStatusChanged(sStatusCmdView& view, const sStatusCondShown& shown);
// A new right status (1176), and the dialog's start.
void StatusCmdRightStatusChanged(sStatusCmdView& view, const sStatusCondShown& shown);
