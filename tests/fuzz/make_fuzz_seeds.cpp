// Writes the seed inputs of the fuzz targets below a folder: one sub-folder
// per target, each input in its target's layout. The data files come from
// the sample-project writer (written to FOLDER/sample first); beside them go
// records the sample leaves empty (a populated stage and its palette file,
// commands of every kind, flows with conditions of every kind, a world map
// with events) and small pictures and songs.
#include "base/datarecord.h"
#include "base/pathutil.h"
#include "base/platform.h"
#include "data/cmdcatalog.h"
#include "data/database.h"
#include "data/datacontext.h"
#include "data/edflow.h"
#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/projectfolder.h"
#include "data/stage.h"
#include "data/systemdata.h"
#include "data/worldmap.h"
#include "tests/fuzz/fuzzrecord.h"
#include "tests/fuzz/smalldb.h"
#include "tests/support/bmpbuilder.h"
#include "tests/support/smfbuilder.h"
#include "tools/sample/sampleproject.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string g_Folder;
int g_Written = 0;
bool g_Failed = false;

void Fail(const std::string& what)
{
    fprintf(stderr, "make_fuzz_seeds: %s\n", what.c_str());
    g_Failed = true;
}

void Seed(const char* target, const std::string& name, const Bytes& bytes)
{
    const std::string folder = g_Folder + "/" + target;
    Platform().CreateDir(folder.c_str());
    const std::string path = folder + "/" + name;
    FILE* f = fopen(path.c_str(), "wb");
    const bool ok = f && fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (!f || fclose(f) != 0 || !ok)
        Fail("cannot write " + path);
    ++g_Written;
}

// A file of the sample project, by its path in the project.
Bytes SampleFile(const std::string& relative)
{
    Bytes bytes;
    FILE* f = Platform().OpenFile((g_Folder + "/sample/" + relative).c_str(), "rb");
    if (!f) {
        Fail("no sample file " + relative);
        return bytes;
    }
    uint8_t chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    fclose(f);
    if (bytes.size() < 4)
        Fail("sample file " + relative + " is too short");
    return bytes;
}

// A data file as the editor writes it: the version, then the record.
template <class T>
Bytes DataFile(T& record)
{
    cOutStream out;
    out.WriteInt32(CurrentDataVersion);
    record.Save(out);
    return out.Bytes();
}

template <class T>
Bytes ListFile(cVector<T>& list)
{
    cOutStream out;
    out.WriteInt32(CurrentDataVersion);
    SaveRecordVec(out, list);
    return out.Bytes();
}

// The targets that read several kinds take a choice byte after the version.
Bytes Choose(const Bytes& file, uint8_t choice)
{
    Bytes out(file.begin(), file.begin() + (file.size() < 4 ? file.size() : 4));
    out.push_back(choice);
    if (file.size() > 4)
        out.insert(out.end(), file.begin() + 4, file.end());
    return out;
}

// ---- Records ----

// One condition of every kind; the status kind with each left and right side.
cVector<cEdCond> EveryCondition()
{
    cVector<cEdCond> list;
    auto add = [&](int8_t kind) -> cEdCond& {
        list.emplace_back();
        list.back().kind = kind;
        list.back().compare = static_cast<int8_t>(list.Count() % 6);
        return list.back();
    };
    add(CondCommonVar).varNo = 5;
    add(CondStageVar).value = 3;
    add(CondCharaVar).varNo = 2;
    for (int8_t left = 0; left < 2; ++left)
        for (int8_t right = 0; right < 4; ++right) {
            cEdCond& c = add(CondStatus);
            c.leftType = left;
            c.leftScope = right & 1;
            c.subject = right % 3;
            c.status = 3;
            c.rightType = right;
            c.value = 50;
            c.randMin = 1;
            c.randMax = 9;
            c.rightStatus = 2;
            c.rightVarNo = 7;
            c.percent = left;
        }
    add(CondState).varNo = 1;
    add(CondSituation).status = 2;
    cEdCond& distance = add(CondDistance);
    distance.value = 6;
    distance.shape = 1;
    return list;
}

cEdKeyCond KeyCondition(int8_t judge)
{
    cEdKeyCond k;
    k.judge = judge;
    k.pressMin = 10;
    k.pressMax = 30;
    for (int i = 0; i < k.keyStates.Count(); i += 3)
        k.keyStates[i] = static_cast<uint8_t>(1 + i % 2);
    return k;
}

cEdCommand Command(int group, int number)
{
    cEdCommand c;
    c.cmdGroup = static_cast<int8_t>(group);
    c.cmdNumber = static_cast<int8_t>(number);
    c.FitParams();
    for (int i = 0; i < c.params.Count(); ++i)
        c.params[i] = i % 3;
    c.time = 5;
    return c;
}

// A flow of a few commands, with a condition and a key condition.
cEdFlow SmallFlow(int8_t id)
{
    cEdFlow f;
    f.flowId = id;
    f.memo = "seed";
    f.conditions.push_back(EveryCondition()[0]);
    f.keyConditions.push_back(KeyCondition(1));
    f.commands.push_back(Command(CmdGroupNormal, CmdWait));
    cEdCommand move = Command(CmdGroupNormal, CmdStraightMove);
    CmdMoveGet(move).speed = 40;
    f.commands.push_back(move);
    return f;
}

// Every command of both groups, each with the records it carries.
cVector<cEdCommand> EveryCommand()
{
    cVector<cEdCommand> list;
    for (int n = 1; n < NormalCmdCount; ++n) {
        cEdCommand c = Command(CmdGroupNormal, n);
        if ((n >= CmdStraightMove && n <= CmdStopMove) || n == CmdJump || n == CmdWarp) {
            CmdMoveGet(c).speed = static_cast<int16_t>(10 * n);
            CmdMoveGet(c).turnSpeedFactor = 1.5;
        }
        if (n == CmdShot || n == CmdSword || (n >= CmdSummonBlock && n <= CmdSummonItem)) {
            cEdShot& s = CmdShotGet(c);
            s.count = 3;
            s.graphic = 2;
            s.trajectory = 1;
            s.summonIndex = 1;
            s.itemPalette = PaletteCommon;
            s.itemIndex = 1;
        }
        if (n == CmdMessage)
            c.text = "message";
        if (n == CmdRunCode)
            c.text = "code";
        list.push_back(c);
    }
    for (int n = 1; n < SystemCmdCount; ++n) {
        cEdCommand c = Command(CmdGroupSystem, n);
        if (n == SysCmdFlowChange) {
            c.subFlows.push_back(SmallFlow(2));
            c.subFlows.push_back(SmallFlow(3));
        }
        list.push_back(c);
    }
    return list;
}

cEdFlow EveryConditionFlow()
{
    cEdFlow f = SmallFlow(1);
    f.group = 2;
    f.condJudge = 1;
    f.timing = 1;
    f.conditions = EveryCondition();
    f.keyConditions.push_back(KeyCondition(0));
    cEdCommand change = Command(CmdGroupSystem, SysCmdFlowChange);
    change.subFlows.push_back(SmallFlow(4));
    f.commands.push_back(change);
    return f;
}

// Entries worth reading: names, conditions, flows, commands, and entries
// that inherit from entry 1 of the given palette.
void FillPalette(cVector<cEdBlock>& blocks, cVector<cEdChara>& charas, cVector<cEdItem>& items, int8_t source)
{
    blocks.Resize(4);
    charas.Resize(4);
    items.Resize(4);
    for (int i = 1; i < 4; ++i) {
        cEdBlock& b = blocks[i];
        b.graphicNo = static_cast<int16_t>(i);
        b.blockType = static_cast<int8_t>(i % 3);
        b.name = "block";
        cEdChara& c = charas[i];
        c.graphicNo = static_cast<int16_t>(i);
        c.control = static_cast<int8_t>(i == 1 ? PlayerControl : 1);
        c.hp = 10 * i;
        c.name = "chara";
        cEdItem& it = items[i];
        it.graphicNo = static_cast<int16_t>(i);
        it.name = "item";
    }
    blocks[2].conditions = EveryCondition();
    charas[2].flows.push_back(EveryConditionFlow());
    charas[2].flows.push_back(SmallFlow(5));
    charas[2].holdsItem = 1;
    items[2].commands.push_back(Command(CmdGroupNormal, CmdStatusOp));
    items[2].commands.push_back(Command(CmdGroupNormal, CmdGetItem));
    for (cEdEntry* e : {static_cast<cEdEntry*>(&blocks[3]), static_cast<cEdEntry*>(&charas[3]),
             static_cast<cEdEntry*>(&items[3])}) {
        e->srcKind = source;
        e->srcIndex = 1;
        e->m_bbInherit.Fill(1);
    }
}

cPalette SeedPalette()
{
    cPalette p;
    FillPalette(p.blocks, p.charas, p.items, PaletteCommon);
    return p;
}

// A 24 x 16 stage: a floor, the player, characters that follow the stage
// palette, one holding the item in its cell, two background layers and
// named variables.
cStage SeedStage()
{
    cStage s;
    s.m_Name = "seed";
    s.SetSize(24, 16, 0, 0);
    FillPalette(s.m_StgBlockList, s.m_StgCharaList, s.m_StgItemList, PaletteCommon);
    auto follow = [](auto entry, int16_t index) {
        entry.srcKind = PaletteStage;
        entry.srcIndex = index;
        entry.m_bbInherit.Fill(1);
        return entry;
    };
    for (int32_t x = 0; x < 24; ++x) {
        const int16_t entry = x == 5 ? 2 : x == 6 ? 3 : 1;
        s.m_BlockLayer.Set(s.CellIndex(x, 15), follow(s.m_StgBlockList[entry], entry));
    }
    cEdChara player = s.m_StgCharaList[1];
    s.PlaceChara(s.CellIndex(2, 14), player);
    s.m_CharaLayer.Set(s.CellIndex(10, 14), follow(s.m_StgCharaList[2], 2));
    s.m_ItemLayer.Set(s.CellIndex(10, 14), follow(s.m_StgItemList[1], 1));
    s.m_CharaLayer.Set(s.CellIndex(15, 8), s.m_StgCharaList[3]);
    for (int32_t x = 4; x < 20; x += 5)
        s.m_ItemLayer.Set(s.CellIndex(x, 12), follow(s.m_StgItemList[2], 2));
    s.m_BgList.Resize(2);
    s.m_BgList[1].m_Bitmap = "bmp\\bg.bmp";
    s.m_BgList[1].m_AutoScrollX = 2;
    s.m_BgList[1].m_ShownAtStart = 1;
    s.m_VarNameList[1].name = "count";
    s.m_VarNameList[2].name = "timer";
    return s;
}

cWorldMap SeedWorldMap()
{
    cWorldMap map;
    for (int32_t x = 0; x < 20; ++x)
        map.SetChipAt(x, 7, 5 + x % 5);
    cWorldMapEvent world;
    world.m_sName = "world";
    world.m_Pages.Resize(2);
    world.m_Pages[0].m_nWorldNumber = 1;
    world.m_Pages[1].m_nType = WorldEventRoad;
    world.m_Pages[1].m_nAppearAfterWorld = 1;
    world.m_Pages[1].m_nCondVariable = 3;
    map.PutEvent(world, 9, 7);
    cWorldMapEvent wall;
    wall.m_Pages[0].m_nType = WorldEventWall;
    map.PutEvent(wall, 12, 7);
    map.m_PaletteEvents.push_back(world);
    return map;
}

// ---- Targets ----

void DataSeeds()
{
    // Seeds are made in the context the targets read them in.
    static const cSmallDb db;
    static const cPalette common = SeedPalette();
    cDataContext context;
    context.database = &db;
    context.commonPalette = &common;
    cDataContextScope scope(context);

    std::string defaultStage;
    StrChangeFileExt(defaultStage, ProjectPath(PathDefaultStage), StageFileExt().c_str());
    Seed("stage_fuzz", "default", SampleFile(defaultStage));
    cStage stage = SeedStage();
    Seed("stage_fuzz", "populated", DataFile(stage));

    cOutStream plt4;
    plt4.WriteInt32(CurrentDataVersion);
    stage.ExportPaletteTo(plt4);
    Seed("plt4_fuzz", "populated", plt4.Bytes());
    cStage empty;
    cOutStream emptyPlt4;
    emptyPlt4.WriteInt32(CurrentDataVersion);
    empty.ExportPaletteTo(emptyPlt4);
    Seed("plt4_fuzz", "default", emptyPlt4.Bytes());

    Seed("palette_fuzz", "common", Choose(SampleFile(cPalette::FilePath()), 0));
    cPalette palette = SeedPalette();
    Seed("palette_fuzz", "populated", Choose(DataFile(palette), 0));
    Seed("palette_fuzz", "options", Choose(SampleFile(ProjectPath(PathPrjOption)), 1));
    Seed("palette_fuzz", "names", Choose(SampleFile(cGValInfo::FilePath()), 2));

    cVector<cEdCommand> commands = EveryCommand();
    Seed("flow_fuzz", "commands", Choose(ListFile(commands), 0));
    cEdFlow flow = EveryConditionFlow();
    Seed("flow_fuzz", "flow", Choose(DataFile(flow), 1));

    for (int list = 0; list < cDatabase::ListCount; ++list)
        Seed("database_fuzz", "list" + std::to_string(list),
            Cat({{static_cast<uint8_t>(list)}, SampleFile(cDatabase::FilePath(list))}));

    Seed("sysworld_fuzz", "system", Choose(SampleFile(ProjectPath(PathSystem)), 0));
    Seed("sysworld_fuzz", "worldmap", Choose(SampleFile(ProjectPath(PathWorldMap)), 1));
    cWorldMap map = SeedWorldMap();
    Seed("sysworld_fuzz", "events", Choose(DataFile(map), 1));
}

// Texts of the code command: the help's examples and each kind of fault.
void ExprSeeds()
{
    const char* const texts[] = {
        "hp = hp + 10", "sys.time = tg.v3", "C5 = rand(0,5)", "2 + 3 * 4 - 7 / 2 % 3",
        "(C1 = 0) + 10 / (C2)", "rand(5,(1 + 2) * 3)", "10 / rand(0,1)", "rand(1,,2)",
        "(1 + 2", "1.5", "1 + * 2", "foo( (1 / 0) )", "-2147483648 / -1",
    };
    int n = 0;
    for (const char* text : texts)
        Seed("exprcheck_fuzz", "text" + std::to_string(n++), Bytes(text, text + strlen(text)));
}

// The record target's fields change at versions 100, 128 and 300.
void RecordSeeds()
{
    for (int32_t version : {99, 128, 300, DataVersion}) {
        SetDataVersion(version);
        cVector<cFuzzRecord> records(3);
        for (int i = 0; i < 3; ++i) {
            records[i].m_B = static_cast<int8_t>(i + 1);
            records[i].m_S = static_cast<int16_t>(300 * i);
            records[i].m_I[2] = -i;
            records[i].m_D = 0.5 * i;
            records[i].m_A = i ? "text" : "";
            records[i].m_Z = "z";
        }
        Seed("record_fuzz", "v" + std::to_string(version), ListFile(records));
    }
    SetDataVersion(DataVersion);
}

// The first four bytes of a BMP input: flags (1 mask, 2 no mirrored width,
// 4 no mirrored height), the two cell sizes and the key colour.
Bytes BmpInput(uint8_t flags, int cellWidth, int cellHeight, uint8_t key, const Bytes& file)
{
    auto cell = [](int size) { return static_cast<uint8_t>(static_cast<int8_t>((size - 56) * 2)); };
    return Cat({{flags, cell(cellWidth), cell(cellHeight), key}, file});
}

void BmpSeeds()
{
    Seed("bmp_fuzz", "symbols8", BmpInput(1, 16, 16, 0, SampleFile("bmp/Symbol.bmp")));
    Seed("bmp_fuzz", "toolbar24", BmpInput(0, 16, 15, 0, SampleFile("e_bmp/ToolBar_TestPlay.bmp")));

    // 32 bits: plain, and with the channel masks after the classic header
    // and inside the longer ones.
    struct Kind {
        const char* name;
        uint32_t headerSize;
        bool masks;
    };
    for (const Kind& k : {Kind{"plain32", 40, false}, Kind{"masks32", 40, true}, Kind{"v3masks32", 56, true},
             Kind{"v4masks32", 108, true}, Kind{"v5plain32", 124, false}}) {
        cBmpBuilder b(8, 8, 32);
        b.headerSize = k.headerSize;
        b.writeMasks = k.masks;
        b.compression = k.masks ? 3 : 0;
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < 8; ++x)
                b.Set(x, y, {uint8_t(x * 32), uint8_t(y * 32), uint8_t((x ^ y) & 1 ? 255 : 0), 0});
        Seed("bmp_fuzz", k.name, BmpInput(5, 4, 4, 0, b.Build()));
    }
    // 8 bits with a short colour table.
    cBmpBuilder few(6, 4, 8);
    few.colourUsed = 16;
    few.colourTable.resize(16 * 4);
    for (int32_t x = 0; x < 6; ++x)
        few.Set(x, x % 4, {uint8_t(x)});
    Seed("bmp_fuzz", "short8", BmpInput(1, 3, 2, 1, few.Build()));
}

// The first four bytes of a conversion input: flags (1 transparent colour,
// 2 line colour, 4 an output line colour past 255), the transparent colour,
// the input and the output line colour.
void BitmapConvSeeds()
{
    Seed("bitmapconv_fuzz", "symbols8", Cat({{3, 0, 1, 15}, SampleFile("bmp/Symbol.bmp")}));
    // An odd width: every row has padding, which stays as read.
    cBmpBuilder odd(5, 3, 8);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x)
            odd.Set(x, y, {uint8_t(x * 50 + y)});
    Seed("bitmapconv_fuzz", "odd8", Cat({{7, 50, 0, 12}, odd.Build()}));
    // Refused: another depth, a short colour table, rows that are not there.
    Seed("bitmapconv_fuzz", "deep24", Cat({{1, 0, 0, 0}, cBmpBuilder(4, 2, 24).Build()}));
    cBmpBuilder few(6, 4, 8);
    few.colourUsed = 16;
    few.colourTable.resize(16 * 4);
    Seed("bitmapconv_fuzz", "short8", Cat({{1, 0, 0, 0}, few.Build()}));
    cBmpBuilder cut(8, 4, 8);
    cut.pixels.resize(8 * 2);
    Seed("bitmapconv_fuzz", "cut8", Cat({{0, 0, 0, 0}, cut.Build()}));
}

// Raw files start with an odd byte; an even one makes the target put the
// header chunk and the first "MTrk" in front (format from the top bit,
// tracks from the next byte).
void MidiSeeds()
{
    const Bytes track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x03, 0x02, 'S', '0', 0x00, 0xC0,
        0x05, 0x00, 0xF0, 0x03, 0x43, 0x10, 0xF7, 0x00, 0x90, 0x3C, 0x40, 0x60, 0x40, 0x40, 0x30, 0x3C, 0x00,
        0x00, 0xE0, 0x00, 0x40, 0x10, 0xD0, 0x20, 0x08, 0xB0, 0x07, 0x64, 0x20, 0xF7, 0x02, 0x01, 0x02, 0x30,
        0x80, 0x40, 0x00};
    const Bytes format0 = SmfFile(0, 480, {Cat({track, EndOfTrack})});
    const Bytes format1 = ThreeTrackSong();
    Seed("midi_fuzz", "format0", Cat({{0x01}, format0}));
    Seed("midi_fuzz", "format1", Cat({{0x01}, format1}));
    // The reader takes only files that begin with the header chunk: the
    // RIFF form is refused.
    Seed("midi_fuzz", "riff", Cat({{0x01}, {'R', 'I', 'F', 'F'}, LE32(static_cast<uint32_t>(format0.size() + 12)),
                                  {'R', 'M', 'I', 'D', 'd', 'a', 't', 'a'},
                                  LE32(static_cast<uint32_t>(format0.size())), format0}));
    Seed("midi_fuzz", "wrapped0", Cat({{0x00, 0x00}, Bytes(format0.begin() + 18, format0.end())}));
    Seed("midi_fuzz", "wrapped1", Cat({{0x80, 0x02}, Bytes(format1.begin() + 18, format1.end())}));

    // Dropped events whose waits add up past the largest delta time.
    Bytes waits;
    for (int i = 0; i < 17; ++i)
        waits = Cat({waits, {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x01, 0x01, 'w'}});
    Seed("midi_fuzz", "longwait", Cat({{0x01}, SmfFile(0, 96, {Cat({waits, {0x00, 0x90, 0x3C, 0x40}, EndOfTrack})})}));
}

}

int main(int argc, char** argv)
{
    if (argc != 2 || !*argv[1]) {
        fprintf(stderr, "usage: make_fuzz_seeds FOLDER\n");
        return 2;
    }
    g_Folder = argv[1];
    Platform().CreateDir(g_Folder.c_str());
    std::vector<std::string> failed;
    if (!WriteSampleProject(g_Folder + "/sample", failed))
        for (const std::string& path : failed)
            Fail("the sample project could not write " + path);
    if (g_Failed)
        return 1;
    DataSeeds();
    RecordSeeds();
    ExprSeeds();
    BmpSeeds();
    BitmapConvSeeds();
    MidiSeeds();
    if (g_Failed)
        return 1;
    printf("fuzz seeds: %d inputs in %s\n", g_Written, g_Folder.c_str());
    return 0;
}
