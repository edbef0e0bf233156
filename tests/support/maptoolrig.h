/*
 * Lets a test lay out a small stage, run map tools on it and read back the outcome. One object
 * serves as host to both the editing state and the tools, so both work on the same stage. A test
 * fills cells or a held pattern, passes a pointer made by At, then checks cells, counts and the
 * call log. The undo buffers are sized from the stage, so a size change goes through Resize.
 */
#pragma once
// A stage, its editing state and a map-tool host for the tests of the map
// tools: Shift is a flag, undo snapshots are taken as the main window takes
// them, and the host's other calls are recorded.
#include "base/strutil.h"
#include "data/stage.h"
#include "editor/stage/mapmouse.h"
#include "editor/stage/maptoolhost.h"
#include "editor/shared/stageedit.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class cMapToolRig : public iStageEditHost, public iMapToolHost {
public:
    cStage stage;
    // Declared after stage, so the stage is already built when this gets its host, and is
    // destroyed after it.
    cStageEdit edit{this};
    bool shift = false;
    int busy = 0;
    // In call order; the busy switch and the two queries leave no entry here.
    std::vector<std::string> calls;

    cMapToolRig()
    {
        // Set before AllocUndo, so that a look at the free memory gets 16 GiB whatever the machine
        // has. The rig doesn't put the old value back.
        Recorder().fakeFreeMemory = 16ull << 30;
        stage.m_UndoCount = 3;
        edit.AllocUndo(3, stage.m_nPitch, stage.m_nHeight);
        edit.m_StageOpen = 1;
    }

    cStage& EditedStage() override { return stage; }
    bool ShiftDown() override { return shift; }
    void PushUndo(int32_t mask) override
    {
        edit.PushSnapshot(mask);
        // A new snapshot starts a new branch, so steps undone before it can't be redone.
        edit.m_RedoCount = 0;
        calls.push_back(Format("undo %d", mask));
    }
    void RedrawPaletteWindows() override { calls.push_back("redraw"); }
    // Counts nesting: on, on, off leaves 1, and 0 means that the calls balanced.
    void ShowBusy(bool b) override { busy += b ? 1 : -1; }
    void OpenEntryWindow(int32_t layer) override { calls.push_back(Format("open %d", layer)); }
    void ReportOutOfMemory() override { calls.push_back("out of memory"); }

    void Resize(int32_t w, int32_t h)
    {
        stage.SetSize(w, h, 0, 0);
        // Comes after SetSize because it reads the new pitch and height.
        edit.AllocUndo(stage.m_UndoCount, stage.m_nPitch, stage.m_nHeight);
    }
    int32_t Cell(int32_t x, int32_t y) const { return stage.CellIndex(x, y); }
    int Block(int32_t x, int32_t y) const { return stage.m_BlockLayer[Cell(x, y)].graphicNo; }
    int Chara(int32_t x, int32_t y) const { return stage.m_CharaLayer[Cell(x, y)].graphicNo; }
    int Item(int32_t x, int32_t y) const { return stage.m_ItemLayer[Cell(x, y)].graphicNo; }
    void PutBlock(int32_t x, int32_t y, int16_t graphic)
    {
        // A fresh entry replaces the whole cell, so no other field of the old block survives.
        cEdBlock b;
        b.graphicNo = graphic;
        stage.m_BlockLayer.Set(Cell(x, y), b);
    }
    void PutChara(int32_t x, int32_t y, int16_t graphic, int8_t control = 1)
    {
        cEdChara c;
        c.graphicNo = graphic;
        c.control = control;
        stage.m_CharaLayer.Set(Cell(x, y), c);
    }
    void PutItem(int32_t x, int32_t y, int16_t graphic)
    {
        cEdItem i;
        i.graphicNo = graphic;
        stage.m_ItemLayer.Set(Cell(x, y), i);
    }

    // A held pattern of w x h entries numbered from first, row by row, in
    // the layers of the mask.
    void HoldPattern(int32_t w, int32_t h, int16_t first, int32_t mask = LayerMaskBlock)
    {
        edit.m_PatternWidth = w;
        edit.m_PatternHeight = h;
        if (mask & LayerMaskBlock) {
            edit.m_HeldBlocks.Reset(w * h);
            for (int i = 0; i < w * h; ++i)
                edit.m_HeldBlocks[i].graphicNo = static_cast<int16_t>(first + i);
        }
        if (mask & LayerMaskChara) {
            edit.m_HeldCharas.Reset(w * h);
            for (int i = 0; i < w * h; ++i) {
                edit.m_HeldCharas[i].graphicNo = static_cast<int16_t>(first + i);
                edit.m_HeldCharas[i].control = 1;
            }
        }
        if (mask & LayerMaskItem) {
            edit.m_HeldItems.Reset(w * h);
            for (int i = 0; i < w * h; ++i)
                edit.m_HeldItems[i].graphicNo = static_cast<int16_t>(first + i);
        }
    }

    // The block graphics of a row of cells.
    std::vector<int> BlockRow(int32_t y, int32_t fromX, int32_t toX) const
    {
        std::vector<int> out;
        for (int32_t x = fromX; x <= toX; ++x)
            out.push_back(Block(x, y));
        return out;
    }
    int CountBlocks() const
    {
        int n = 0;
        for (int32_t y = 0; y < stage.m_nHeight; ++y)
            for (int32_t x = 0; x < stage.m_nWidth; ++x)
                n += Block(x, y) != 0;
        return n;
    }
    int CountPlayers() const
    {
        int n = 0;
        for (int32_t y = 0; y < stage.m_nHeight; ++y)
            for (int32_t x = 0; x < stage.m_nWidth; ++x) {
                const cEdChara& c = stage.m_CharaLayer[Cell(x, y)];
                // Graphic 0 marks an empty cell, whose control value doesn't count.
                n += c.graphicNo != 0 && c.control == PlayerControl;
            }
        return n;
    }
};

// The pointer at a cell with the buttons given.
inline sMapPointer At(int32_t x, int32_t y, bool left = false, bool right = false)
{
    sMapPointer p;
    p.x = x;
    p.y = y;
    p.leftHeld = left;
    p.rightHeld = right;
    return p;
}
