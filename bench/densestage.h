#pragma once
// A record of its own in every cell, as a stage loaded from a file or edited
// cell by cell holds them: the dense layers the undo and map-tool benchmarks
// start from. No two cells of a layer hold the same record.
#include "data/stage.h"
#include "editor/shared/stageedit.h"

#include <utility>

// Fills the layers of the mask (LayerMaskBlock and the others) over the
// stage's size; adjust(record, x, y) sees each record before it goes in.
template <class Adjust>
void FillDense(cStage& s, int32_t layerMask, Adjust&& adjust)
{
    cEdFlow flow;
    flow.memo = "flow";
    flow.commands.resize(1);
    ForEachCell(s.Grid(), [&](int32_t index, int32_t x, int32_t y) {
        const int16_t graphic = static_cast<int16_t>(1 + (x * 7 + y) % 300);
        if (layerMask & LayerMaskBlock) {
            cEdBlock b;
            b.graphicNo = graphic;
            b.actionValue = x * y;
            if ((x + y) % 5 == 0)
                b.name = "block name";
            adjust(b, x, y);
            s.m_BlockLayer.Set(index, std::move(b));
        }
        if (layerMask & LayerMaskChara) {
            cEdChara c;
            c.graphicNo = graphic;
            c.hp = x + y;
            c.control = 1;
            if ((x + y) % 4 == 0)
                c.flows.push_back(flow);
            adjust(c, x, y);
            s.m_CharaLayer.Set(index, std::move(c));
        }
        if (layerMask & LayerMaskItem) {
            cEdItem i;
            i.graphicNo = graphic;
            i.sound = static_cast<int16_t>(y % 5);
            adjust(i, x, y);
            s.m_ItemLayer.Set(index, std::move(i));
        }
    });
}

inline void FillDense(cStage& s, int32_t layerMask)
{
    FillDense(s, layerMask, [](auto&, int32_t, int32_t) {});
}
