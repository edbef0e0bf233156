#pragma once
// How tab 6 of the system settings binds its rows: every record's key edit
// takes a text, its default edit a number or a text by the record's kind as
// it was when the page was built. A record of a kind the editor does not
// know gets no default control, so nothing of it is overwritten.
#include "data/systextpair.h"

#include "base/containers.h"

#include <cstdint>
#include <vector>

enum eIniDefaultKind {
    IniDefaultNone,
    IniDefaultNumber,
    IniDefaultText,
};

struct sIniBinding {
    int record;
    uint16_t keyId;
    uint16_t defaultId;
    uint16_t spinId;   // numeric defaults only; 0 for the others
    eIniDefaultKind kind;
};

constexpr int IniKeyBytes = 64;
constexpr int IniTextBytes = 260;
constexpr int32_t IniNumberMin = 0;
constexpr int32_t IniNumberMax = 99;

// One binding per row the page has, in record order.
std::vector<sIniBinding> PlanIniBindings(const cVector<cSysTextPair>& records);
