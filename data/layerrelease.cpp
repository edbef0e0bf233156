#include "data/layerrelease.h"

#include <new>
#include <utility>

void cLayerRelease::Take(cCellLayer<cEdBlock>& blocks, cCellLayer<cEdChara>& charas, cCellLayer<cEdItem>& items)
{
    if (blocks.Empty() && charas.Empty() && items.Empty())
        return;
    try {
        m_Taken.emplace_back();
    } catch (const std::bad_alloc&) {
        // No room to keep them for later: they go at once.
        blocks.Clear();
        charas.Clear();
        items.Clear();
        return;
    }
    sLayers& taken = m_Taken.back();
    taken.blocks.Swap(blocks);
    taken.charas.Swap(charas);
    taken.items.Swap(items);
}

void cLayerRelease::Finish()
{
    if (m_Taken.empty())
        return;
    int sole = 0;
    for (const sLayers& layers : m_Taken)
        sole += layers.blocks.SoleChunks() + layers.charas.SoleChunks() + layers.items.SoleChunks();
    std::vector<sLayers> taken;
    taken.swap(m_Taken);
    if (sole < ThreadChunks)
        return;
    // Where no thread starts, the layers go at once with the work.
    if (m_Thread.Run([layers = std::move(taken)]() mutable { layers.clear(); }))
        ++m_ThreadReleases;
}
