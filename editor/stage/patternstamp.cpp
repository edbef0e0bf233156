#include "editor/stage/patternstamp.h"

#include "data/stage.h"
#include "editor/shared/stageedit.h"

namespace {

// The record of a held entry, made on first use; null when the held vector
// has no such entry.
template <class T, class Ready>
const typename cCellLayer<T>::Record* RecordOf(std::vector<typename cCellLayer<T>::Record>& records,
                                               cVector<T>& held, int32_t index, Ready&& ready)
{
    if (!held.IsIndex(index))
        return nullptr;
    if (records.size() < static_cast<size_t>(held.Count()))
        records.resize(static_cast<size_t>(held.Count()));
    typename cCellLayer<T>::Record& r = records[static_cast<size_t>(index)];
    if (!r.Held()) {
        ready(held[index]);
        r = typename cCellLayer<T>::Record(held[index]);
    }
    return &r;
}

void NoPreparation(const cEdEntry&) {}

// Whether the record would change the cell: one that holds the very same
// record needs no comparison.
template <class T, class Differ>
bool Changes(const cCellLayer<T>& layer, int32_t cell, const typename cCellLayer<T>::Record& record, Differ differ)
{
    return layer.IsIndex(cell) && !layer.HoldsRecord(cell, record) && differ(layer[cell], record.Value());
}

// The same for a run of cells; once the stage is marked, nothing is compared.
template <class T, class Differ>
void MarkIfRunChanges(cStageEdit& edit, const cCellLayer<T>& layer, int32_t cell, int32_t count,
                      const typename cCellLayer<T>::Record& record, Differ differ)
{
    for (int32_t i = 0; i < count && !edit.m_StageModified; ++i)
        if (Changes(layer, cell + i, record, differ))
            edit.m_StageModified = 1;
}

}

cPatternStamp::cPatternStamp(cStageEdit& edit, int32_t layerMask, bool placingRules)
    : m_Edit(edit), m_Mask(layerMask), m_PlacingRules(placingRules)
{
}

void cPatternStamp::PlaceCell(cStage& stage, int32_t cell, int32_t index)
{
    for (int32_t layer = 0; layer < 3; ++layer)
        if (m_Mask & (1 << layer))
            PlaceLayer(stage, layer, cell, index);
}

void cPatternStamp::PlaceLayer(cStage& stage, int32_t layer, int32_t cell, int32_t index)
{
    // Only a cell that changes marks the stage: a tool that writes what the
    // map already holds leaves no save question behind.
    const bool marked = m_Edit.m_StageModified != 0;
    switch (layer) {
    case 0:
        if (auto* r = RecordOf(m_Blocks, m_Edit.m_HeldBlocks, index, NoPreparation)) {
            if (!marked && Changes(stage.m_BlockLayer, cell, *r, BlocksDiffer))
                m_Edit.m_StageModified = 1;
            stage.m_BlockLayer.SetRecord(cell, *r);
        }
        break;
    case 1:
        if (m_PlacingRules) {
            if (auto* r = RecordOf(m_Charas, m_Edit.m_HeldCharas, index, cStage::ReadyToPlace)) {
                if (!marked && Changes(stage.m_CharaLayer, cell, *r, CharasDiffer))
                    m_Edit.m_StageModified = 1;
                stage.PlaceChara(cell, *r);
            }
        } else if (auto* r = RecordOf(m_Charas, m_Edit.m_HeldCharas, index, NoPreparation)) {
            if (!marked && Changes(stage.m_CharaLayer, cell, *r, CharasDiffer))
                m_Edit.m_StageModified = 1;
            stage.m_CharaLayer.SetRecord(cell, *r);
        }
        break;
    case 2:
        if (auto* r = RecordOf(m_Items, m_Edit.m_HeldItems, index, NoPreparation)) {
            if (!marked && Changes(stage.m_ItemLayer, cell, *r, ItemsDiffer))
                m_Edit.m_StageModified = 1;
            stage.m_ItemLayer.SetRecord(cell, *r);
        }
        break;
    default:
        break;
    }
}

void cPatternStamp::PlaceRun(cStage& stage, int32_t layer, int32_t cell, int32_t count, int32_t index)
{
    switch (layer) {
    case 0:
        if (auto* r = RecordOf(m_Blocks, m_Edit.m_HeldBlocks, index, NoPreparation)) {
            MarkIfRunChanges(m_Edit, stage.m_BlockLayer, cell, count, *r, BlocksDiffer);
            stage.m_BlockLayer.SetRecordRun(cell, count, *r);
        }
        break;
    case 1: {
        auto* r = m_PlacingRules ? RecordOf(m_Charas, m_Edit.m_HeldCharas, index, cStage::ReadyToPlace)
                                 : RecordOf(m_Charas, m_Edit.m_HeldCharas, index, NoPreparation);
        if (!r)
            break;
        MarkIfRunChanges(m_Edit, stage.m_CharaLayer, cell, count, *r, CharasDiffer);
        // The one-player rule only matters where a player comes or goes.
        if (m_PlacingRules && (stage.IsPlayerEntry(r->Value()) || stage.HasPlayerIn(cell, count))) {
            for (int32_t i = 0; i < count; ++i)
                stage.PlaceChara(cell + i, *r);
            break;
        }
        stage.m_CharaLayer.SetRecordRun(cell, count, *r);
        break;
    }
    case 2:
        if (auto* r = RecordOf(m_Items, m_Edit.m_HeldItems, index, NoPreparation)) {
            MarkIfRunChanges(m_Edit, stage.m_ItemLayer, cell, count, *r, ItemsDiffer);
            stage.m_ItemLayer.SetRecordRun(cell, count, *r);
        }
        break;
    default:
        break;
    }
}
