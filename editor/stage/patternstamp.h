#pragma once
// The held pattern of the editing state made ready for writing into the
// map: each held entry becomes one record the first time a cell takes it,
// and every further cell written from that entry shares the record instead
// of holding a copy of its own.
//
// A stamp lives for one edit; the held pattern must not change meanwhile.
#include "data/celllayer.h"
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/editem.h"

#include <cstdint>
#include <vector>

class cStage;
class cStageEdit;

class cPatternStamp {
public:
    // The layers of the mask (LayerMaskBlock and its twins). With placing
    // rules, characters keep the control they are placed with and the map
    // keeps one player; without (the fill), they are copied as held.
    cPatternStamp(cStageEdit& edit, int32_t layerMask, bool placingRules = true);

    // Held entry index of each layer into the cell of that layer; a layer
    // whose held vector has no such entry is left alone.
    void PlaceCell(cStage& stage, int32_t cell, int32_t index);
    // The same for one layer (0 block, 1 character, 2 item).
    void PlaceLayer(cStage& stage, int32_t layer, int32_t cell, int32_t index);
    // Held entry index into count cells of one row from cell on, as
    // PlaceLayer into each of them, each record count changed once a run.
    void PlaceRun(cStage& stage, int32_t layer, int32_t cell, int32_t count, int32_t index);

private:
    template <class T>
    using Records = std::vector<typename cCellLayer<T>::Record>;

    cStageEdit& m_Edit;
    int32_t m_Mask;
    bool m_PlacingRules;
    Records<cEdBlock> m_Blocks;
    Records<cEdChara> m_Charas;
    Records<cEdItem> m_Items;
};
