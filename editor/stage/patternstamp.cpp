/*
 * Writes entries of the held pattern into the three map layers, by single cell or by run.
 * PlaceCell chooses the layers from the mask and hands each to PlaceLayer; PlaceLayer and PlaceRun
 * take the layer from their caller and do not look at the mask. Both get their record from
 * RecordOf, which fills one cache per layer as entries are first used.
 */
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
    // Sized to the whole held vector at once, so while the pattern stays unchanged there is one
    // resize, and record pointers already handed out stay valid.
    if (records.size() < static_cast<size_t>(held.Count()))
        records.resize(static_cast<size_t>(held.Count()));
    typename cCellLayer<T>::Record& r = records[static_cast<size_t>(index)];
    // The preparation works on the held entry itself and has to come first, because the record is
    // made from the prepared entry.
    if (!r.Held()) {
        ready(held[index]);
        r = typename cCellLayer<T>::Record(held[index]);
    }
    return &r;
}

void NoPreparation(const cEdEntry&) {}

}

cPatternStamp::cPatternStamp(cStageEdit& edit, int32_t layerMask, bool placingRules)
    : m_Edit(edit), m_Mask(layerMask), m_PlacingRules(placingRules)
{
}

void cPatternStamp::PlaceCell(cStage& stage, int32_t cell, int32_t index)
{
    // Bit n of the mask stands for layer n: a mask of 5 places blocks and items and leaves
    // characters alone.
    for (int32_t layer = 0; layer < 3; ++layer)
        if (m_Mask & (1 << layer))
            PlaceLayer(stage, layer, cell, index);
}

void cPatternStamp::PlaceLayer(cStage& stage, int32_t layer, int32_t cell, int32_t index)
{
    switch (layer) {
    case 0:
        if (auto* r = RecordOf(m_Blocks, m_Edit.m_HeldBlocks, index, NoPreparation))
            stage.m_BlockLayer.SetRecord(cell, *r);
        break;
    case 1:
        if (m_PlacingRules) {
            if (auto* r = RecordOf(m_Charas, m_Edit.m_HeldCharas, index, cStage::ReadyToPlace))
                stage.PlaceChara(cell, *r);
        } else if (auto* r = RecordOf(m_Charas, m_Edit.m_HeldCharas, index, NoPreparation))
            stage.m_CharaLayer.SetRecord(cell, *r);
        break;
    case 2:
        if (auto* r = RecordOf(m_Items, m_Edit.m_HeldItems, index, NoPreparation))
            stage.m_ItemLayer.SetRecord(cell, *r);
        break;
    default:
        break;
    }
}

void cPatternStamp::PlaceRun(cStage& stage, int32_t layer, int32_t cell, int32_t count, int32_t index)
{
    switch (layer) {
    case 0:
        if (auto* r = RecordOf(m_Blocks, m_Edit.m_HeldBlocks, index, NoPreparation))
            stage.m_BlockLayer.SetRecordRun(cell, count, *r);
        break;
    case 1: {
        // Both ways share the m_Charas cache. That works because m_PlacingRules is set once, at
        // construction, so a stamp never mixes prepared and unprepared records.
        auto* r = m_PlacingRules ? RecordOf(m_Charas, m_Edit.m_HeldCharas, index, cStage::ReadyToPlace)
                                 : RecordOf(m_Charas, m_Edit.m_HeldCharas, index, NoPreparation);
        if (!r)
            break;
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
        if (auto* r = RecordOf(m_Items, m_Edit.m_HeldItems, index, NoPreparation))
            stage.m_ItemLayer.SetRecordRun(cell, count, *r);
        break;
    default:
        break;
    }
}
