/*
 * Loads, upgrades and saves the system settings of a game. A load works on a copy: LoadBody reads
 * the fields registered for the file's version and then the lists, Upgrade brings older data to
 * the present layout, FixLengths settles the list lengths and CheckMusic resets music numbers that
 * are out of range. The copy replaces the settings only when all the reading has succeeded. Save
 * repeats the length and music checks and writes the lists in the order LoadBody reads them.
 */
#include "data/systemdata.h"

#include "data/valuevec.h"

namespace {

// Stock targets carried by default: graphic, basic anime set, max HP,
// max SP, body attack power and impact, impact resistance, inertia stop and
// behaviour.
const int DefaultStockTargets[] = {0, 1, 13, 14, 16, 17, 19, 20, 21};
// Remaining HP and SP are reset after a death by default.
const int DefaultStockResets[] = {11, 12};

struct cStatusDefault {
    const char* label;
    int32_t maxDigits;
};
// Rows 2 and 3 must stay HP and SP, because Upgrade sets their bar thresholds by position. A count
// raised without a new row would leave a null label, which a std::string cannot be assigned from.
const cStatusDefault DefaultStatusItems[cSystemData::StatusItemCount] = {
    {"スコア", 4}, {"スコア", 3}, {"HP", 0}, {"SP", 0}, {"人", 2},
};

const char* const DefaultTitleMenu[cSystemData::TitleMenuCount] = {
    "はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう",
};
const char* const DefaultWorldMenu[cSystemData::WorldMenuCount] = {
    "セーブ", "オートセーブ", "もどる", "タイトルへ",
};
const char* const DefaultOptionMenu[cSystemData::OptionMenuCount] = {
    "カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる",
};
const char* const DefaultRankingKinds[cSystemData::RankingKindCount] = {
    "手動登録（登録名入力）", "手動登録（登録名固定）", "自動登録（登録名入力）", "自動登録（登録名固定）",
};

// Positions matter as much as the texts, because Upgrade inserts at fixed places. For a file
// before 169 the autosave texts go in at 12 to 14, and the two inserts of version 181 move them to
// 14 to 16, where they stand here.
const char* const DefaultTerms[cSystemData::TermCount] = {
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア",
    "スコア", "残り時間", "クリア時間", "残りHP", "残りSP",
    "ステージに挑む", "やっぱりやめる",
    "セーブする", "やっぱりやめる",
    "オートセーブＯＮ", "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！",
    "タイトルへ戻る", "やっぱりやめる",
    "しゅうりょう", "つづける", "リトライ",
    "リトライ", "マップへ戻る",
    "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了", "F3キーでランキングへ登録",
};

struct cIniDefault {
    const char* key;
    // Kind 1 is a text, which starts empty and ignores the number; other kinds take the number.
    int32_t kind;
    int32_t number;
};
// Upgrade addresses these places by number: VSync is at 3, the font cache and stretch entries at 4
// to 6, English at 9.
const cIniDefault DefaultIni[cSystemData::IniDefaultCount] = {
    {"Direct3D", 0, 2}, {"WindowMode", 0, 0}, {"Bpp", 0, 0}, {"VSync", 0, 2}, {"D3D_FontCache", 0, 0},
    {"DD_FontCache", 0, 1}, {"DD_VideoStretch", 0, 0}, {"ShowFps", 0, 1}, {"FreeStage", 1, 0}, {"English", 0, 0},
};

void FillMenu(cVector<cSysMenuItem>& menu, const char* const* texts, int count)
{
    menu.clear();
    for (int i = 0; i < count; ++i)
        menu.emplace_back(1, texts[i]);
}

// Inserts a value the way a data version that added a list element did:
// the list takes its length, the elements from index on move up one place
// and the last one falls off.
template <class T>
void InsertAt(cVector<T>& list, int length, int index, const T& value)
{
    // The list gets its full length first, so in a short old list the element that falls off is
    // padding and not data. With length 4, inserting x at 1 turns {a, b} into {a, x, b, empty}.
    list.Resize(length);
    if (index < 0 || index >= length)
        return;
    list.pop_back();
    list.insert(list.begin() + index, value);
}

cSysTextPair NumberPair(const char* key, int32_t number)
{
    cSysTextPair pair;
    pair.SetNumber(key, number);
    return pair;
}

// Brings a list to its fixed length, taking missing elements from the
// defaults at the same places.
template <class T>
void FixLength(cVector<T>& list, const cVector<T>& defaults, int length)
{
    if (list.Count() > length)
        list.erase(list.begin() + length, list.end());
    // The present count is the place being filled: with length 4 and defaults {5, 5, 5, 99}, {3,
    // 3} becomes {3, 3, 5, 99}. Past the end of the defaults an empty element is added.
    while (list.Count() < length)
        list.push_back(list.Count() < defaults.Count() ? defaults[list.Count()] : T{});
}

// One source serves all cSystemData objects. While it is null, CheckMusic() leaves the music
// numbers as they are.
cSystemData::MusicCountFn g_MusicCountSource = nullptr;

}

// The order of these calls is the file layout. A new field needs a version condition here, or
// older files would be read out of step, and a step in Upgrade that gives it a value for those
// files.
void cSystemData::RegisterFields(uint32_t version)
{
    // File order; each member sits where the version that added it put it,
    // so this is not the order of the versions.
    ClearFields();
    if (version >= 185)
        RegisterIntField(&m_nClear1Up);
    RegisterIntField(&m_n1UpScore);
    RegisterIntField(&m_nHideOnPause);
    RegisterIntField(&m_nSymbolImages);
    if (version >= 205)
        RegisterIntField(&m_nFont);
    if (version >= 170)
        RegisterIntField(&m_nEvenSpacing);
    if (version >= 113)
        RegisterIntField(&m_nTestFlowsAlways);
    if (version >= 184)
        RegisterIntField(&m_nReplaySaving);
    if (version >= 157)
        RegisterIntField(&m_nTitleImage);
    RegisterIntField(&m_nShareStoryLives);
    if (version >= 191) {
        RegisterIntField(&m_nMapAfterDeath);
        RegisterIntField(&m_nLivesOnMap);
    }
    RegisterIntField(&m_nChallengeWorlds);
    RegisterIntField(&m_nAllWorldsOpen);
    // Later additions sit between the first fields of this group. A file of version 190 holds both
    // story scores, the story reset, both challenge scores, the challenge reset and the free
    // reset, but no retry switch and no test reset.
    if (version >= 167) {
        RegisterIntField(&m_nStoryHighScore);
        RegisterIntField(&m_nStoryTotalScore);
        if (version >= 188)
            RegisterIntField(&m_nStoryVarReset);
        if (version >= 224)
            RegisterIntField(&m_nStoryRetry);
        RegisterIntField(&m_nChallengeHighScore);
        RegisterIntField(&m_nChallengeTotalScore);
        if (version >= 188) {
            RegisterIntField(&m_nChallengeVarReset);
            if (version >= 224)
                RegisterIntField(&m_nChallengeRetry);
            RegisterIntField(&m_nFreeVarReset);
        }
        if (version >= 192)
            RegisterIntField(&m_nTestVarReset);
    }
    if (version >= 187) {
        RegisterIntField(&m_nBmpFormat);
        RegisterByteField(&m_TransparentR);
        RegisterByteField(&m_TransparentG);
        RegisterByteField(&m_TransparentB);
    }
    if (version >= 214)
        RegisterIntField(&m_nCompat212);
    // A switch of these versions that the game no longer has.
    if (version >= 221 && version < 260)
        RegisterDiscardedField(4);
    if (version >= 261)
        RegisterIntField(&m_nCompat260);
    if (version >= 272)
        RegisterIntField(&m_nDeathEffectByCommand);
    if (version >= 287)
        RegisterIntField(&m_nInvincibleEffect);
    if (version >= 515)
        RegisterIntField(&m_nInvincibleEffectSpeed);
    if (version >= 289)
        RegisterIntField(&m_nColourAnimation);
    if (version >= 525)
        RegisterIntField(&m_nCompat523);
    if (version >= 555)
        RegisterIntField(&m_nCompat554);
    if (version >= 637)
        RegisterIntField(&m_nCompat616);
    if (version >= 669)
        RegisterIntField(&m_nCompat668);
    if (version >= 677)
        RegisterIntField(&m_nCompat676);
    if (version >= 670) {
        RegisterIntField(&m_nD3DDepthAtBpp0);
        RegisterIntField(&m_nDDDepthAtBpp0);
    }
    RegisterStringField(&m_sGameTitle);
}

// The compatibility switches get no value of their own here; Upgrade sets them for files too old
// to store them.
void cSystemData::SetDefaults()
{
    Clear();
    m_n1UpScore = 100;
    m_nHideOnPause = 1;
    m_nSymbolImages = 0;
    // "ＭＳ Ｐゴシック" in the font list of the settings window.
    m_nFont = 60;
    m_nReplaySaving = 1;
    m_nTitleImage = 1;
    m_nStoryVarReset = 1;
    m_nChallengeVarReset = 1;
    m_nFreeVarReset = 1;
    m_nStoryRetry = 1;
    m_nChallengeRetry = 1;
    m_nInvincibleEffectSpeed = 16;

    m_StockTargets.Reset(StockCount);
    for (int i : DefaultStockTargets)
        m_StockTargets[i] = 1;
    m_StockReset.Reset(StockCount);
    for (int i : DefaultStockResets)
        m_StockReset[i] = 1;

    m_StatusItems.Reset(StatusItemCount);
    for (int i = 0; i < StatusItemCount; ++i) {
        cSysStatusItem& item = m_StatusItems[i];
        item.m_nShown = 1;
        item.m_nSymbol = 1;
        item.m_sLabel = DefaultStatusItems[i].label;
        item.m_nMaxDigits = DefaultStatusItems[i].maxDigits;
    }

    m_Rankings.Reset(ModeCount);
    // Story, challenge and free mode rank with every column; test play does not rank.
    for (int mode = 0; mode < 3; ++mode) {
        m_Rankings[mode].m_nOn = 1;
        m_Rankings[mode].m_Switches.assign(cSysFlagSet::SwitchCount, 1);
    }

    FillMenu(m_TitleMenu, DefaultTitleMenu, TitleMenuCount);
    FillMenu(m_WorldMenu, DefaultWorldMenu, WorldMenuCount);
    FillMenu(m_OptionMenu, DefaultOptionMenu, OptionMenuCount);
    m_RankingKinds.assign(DefaultRankingKinds, DefaultRankingKinds + RankingKindCount);

    m_nShareStoryLives = 1;
    m_nMapAfterDeath = 1;
    m_nLivesOnMap = 1;
    m_nChallengeWorlds = 40;
    m_nAllWorldsOpen = 1;

    // One place per mode: story, challenge, free and test play.
    m_InitialLives.assign({5, 5, 5, 99});
    m_InfiniteLives.assign({1, 1, 1, 1});

    m_nStoryHighScore = 1;
    m_nStoryTotalScore = 1;
    m_nChallengeHighScore = 1;
    m_nChallengeTotalScore = 1;

    m_Terms.assign(DefaultTerms, DefaultTerms + TermCount);
    m_SoundEffects.Reset(SoundEffectCount);
    m_MenuMusic.assign(MenuMusicCount, 0);
    m_MenuMusicLoop.assign(MenuMusicCount, 1);

    m_IniDefaults.Reset(IniDefaultCount);
    for (int i = 0; i < IniDefaultCount; ++i) {
        if (DefaultIni[i].kind == 1)
            m_IniDefaults[i].SetText(DefaultIni[i].key, "");
        else
            m_IniDefaults[i].SetNumber(DefaultIni[i].key, DefaultIni[i].number);
    }

    // 32-bit with Direct3D, 256 colours with DirectDraw.
    m_nD3DDepthAtBpp0 = 0;
    m_nDDDepthAtBpp0 = 2;
}

bool cSystemData::Load(cInStream& stream)
{
    // Read into a copy: a file that turns out damaged leaves the settings as
    // they were, and the lists an old file lacks keep their present values.
    cSystemData loaded(*this);
    if (!loaded.LoadBody(stream)) {
        stream.Fail();
        return false;
    }
    *this = std::move(loaded);
    return true;
}

bool cSystemData::LoadBody(cInStream& stream)
{
    const uint32_t v = static_cast<uint32_t>(LoadDataVersion);
    if (!LoadFields(stream))
        return false;
    if (!LoadByteVec(stream, m_StockTargets))
        return false;
    if (v >= 501 && !LoadByteVec(stream, m_StockReset))
        return false;
    if (!LoadRecordVec(stream, m_StatusItems))
        return false;
    if (!LoadIntVec(stream, m_InitialLives))
        return false;
    if (v >= 191 && !LoadIntVec(stream, m_InfiniteLives))
        return false;
    if (v >= 186 && !LoadRecordVec(stream, m_Rankings))
        return false;
    if (!LoadStringVec(stream, m_Terms) || !LoadStringVec(stream, m_SoundEffects))
        return false;
    if (!LoadIntVec(stream, m_MenuMusic))
        return false;
    if (v >= 202 && !LoadByteVec(stream, m_MenuMusicLoop))
        return false;
    if (!LoadRecordVec(stream, m_TitleMenu) || !LoadRecordVec(stream, m_WorldMenu) ||
        !LoadRecordVec(stream, m_OptionMenu))
        return false;
    // Upgrade has no step for this list, so a file before 674 leaves the present names in place.
    if (v >= 674 && !LoadStringVec(stream, m_RankingKinds))
        return false;
    if (!LoadRecordVec(stream, m_IniDefaults))
        return false;

    // Upgrade has to run before FixLengths. If short lists were first filled from the defaults,
    // its inserts would push those entries out of place and leave duplicates.
    if (v < static_cast<uint32_t>(DataVersion))
        Upgrade(v);
    FixLengths();
    CheckMusic();
    return true;
}

// Each field that RegisterFields skips for an old version gets its value here, even when that is
// 0, so the result does not depend on what the copy held before the load.
void cSystemData::Upgrade(uint32_t v)
{
    // In ascending version order, so that an old file replays the history of
    // each list: a stock target added at 168 ends where the inserts of 201
    // and 210 push it.
    if (v < 113)
        m_nTestFlowsAlways = 0;
    if (v < 157)
        m_nTitleImage = 0;
    if (v < 167) {
        m_nStoryHighScore = 1;
        m_nStoryTotalScore = 1;
        m_nChallengeHighScore = 1;
        m_nChallengeTotalScore = 1;
    }
    // The new target is on. The insert of 201 at 14 moves it from 16 to 17, and that of 210 at 9
    // moves it to 18. The type is named because the literal 1 would be deduced as int and clash
    // with uint8_t.
    if (v < 168)
        InsertAt<uint8_t>(m_StockTargets, StockCount, 16, 1);
    if (v < 169) {
        InsertAt(m_WorldMenu, WorldMenuCount, 1, cSysMenuItem(1, "オートセーブ"));
        // The three texts go in at the same place in reverse order, each pushing the one before it
        // up.
        InsertAt<std::string>(m_Terms, TermCount, 12, "保存先が不明です！一度は「セーブ」して下さい！");
        InsertAt<std::string>(m_Terms, TermCount, 12, "オートセーブＯＦＦ");
        InsertAt<std::string>(m_Terms, TermCount, 12, "オートセーブＯＮ");
    }
    if (v < 170)
        m_nEvenSpacing = 0;
    if (v < 181) {
        // Columns 3 and 4 are the remaining HP and SP. Files hold rankings only from 186 on, so
        // this loop works on the lists already in the copy.
        for (auto& ranking : m_Rankings) {
            ranking.m_Switches.Resize(cSysFlagSet::SwitchCount, 0);
            ranking.m_Switches[3] = 0;
            ranking.m_Switches[4] = 0;
        }
        InsertAt<std::string>(m_Terms, TermCount, 8, "残りHP");
        InsertAt<std::string>(m_Terms, TermCount, 9, "残りSP");
    }
    if (v < 184)
        m_nReplaySaving = 1;
    if (v < 185)
        m_nClear1Up = 1;
    if (v < 187) {
        m_nBmpFormat = 0;
        m_TransparentR = 0;
        m_TransparentG = 177;
        m_TransparentB = 0;
    }
    if (v < 188) {
        m_nStoryVarReset = 1;
        m_nChallengeVarReset = 1;
        m_nFreeVarReset = 1;
    }
    if (v < 191) {
        // These files lack the list, so it gets its length before it is indexed. Only test play,
        // at 3, has infinite lives.
        m_InfiniteLives.Resize(ModeCount, 0);
        m_InfiniteLives[0] = 0;
        m_InfiniteLives[1] = 0;
        m_InfiniteLives[2] = 0;
        m_InfiniteLives[3] = 1;
        m_nMapAfterDeath = 0;
        m_nLivesOnMap = 0;
    }
    if (v < 192)
        m_nTestVarReset = 1;
    if (v < 193) {
        InsertAt<std::string>(m_Terms, TermCount, 22, "リトライ");
        InsertAt<std::string>(m_Terms, TermCount, 23, "マップへ戻る");
    }
    if (v < 201)
        InsertAt<uint8_t>(m_StockTargets, StockCount, 14, 0);
    if (v < 202)
        m_MenuMusicLoop.assign(MenuMusicCount, 1);
    if (v < 205)
        m_nFont = 60;
    if (v < 210)
        InsertAt<uint8_t>(m_StockTargets, StockCount, 9, 0);
    if (v < 214)
        m_nCompat212 = 1;
    if (v < 224) {
        m_nStoryRetry = 0;
        m_nChallengeRetry = 0;
    }
    if (v < 261)
        m_nCompat260 = 1;
    if (v < 272)
        m_nDeathEffectByCommand = 0;
    if (v < 286) {
        // Old files get Direct3D 1, although the default is 2. The insert moves VSync from 2 to 3,
        // so the limit below has to come after it; a stored 5 becomes 2.
        InsertAt(m_IniDefaults, IniDefaultCount, 0, NumberPair("Direct3D", 1));
        // VSync lost its values above 2.
        if (m_IniDefaults[3].m_nNumber >= 3)
            m_IniDefaults[3].m_nNumber = 2;
    }
    if (v < 287)
        m_nInvincibleEffect = 0;
    // This reads m_nBmpFormat, so the step for 187 must have run before it: a file of version 150
    // has format 0 by now and gets 1, while one of 200 gets 1 only if it stored format 0.
    if (v < 289)
        m_nColourAnimation = m_nBmpFormat == 0 ? 1 : 0;
    if (v < 501)
        m_StockReset.assign(StockCount, 0);
    if (v < 515)
        m_nInvincibleEffectSpeed = 16;
    if (v < 525)
        m_nCompat523 = 1;
    if (v < 555)
        m_nCompat554 = 1;
    // The entry lands at 4, and the two inserts of 568 move it to 6. A file of version 567 already
    // has it and takes only those two.
    if (v < 567)
        InsertAt(m_IniDefaults, IniDefaultCount, 4, NumberPair("DD_VideoStretch", 0));
    if (v < 568) {
        InsertAt(m_IniDefaults, IniDefaultCount, 4, NumberPair("D3D_FontCache", 0));
        InsertAt(m_IniDefaults, IniDefaultCount, 5, NumberPair("DD_FontCache", 1));
    }
    if (v < 587) {
        // FixLengths has not run yet, so the list needs its length before rows 2 and 3, HP and SP,
        // are touched. Both get a threshold of 33 percent.
        m_StatusItems.Resize(StatusItemCount);
        for (int i : {2, 3}) {
            m_StatusItems[i].m_nBarThreshold = 33;
            m_StatusItems[i].m_nThresholdUnit = 1;
        }
    }
    // A file of version 600 gets 1 and one of 620 gets 0; from 637 on the value is in the file.
    if (v < 637)
        m_nCompat616 = v <= 616 ? 1 : 0;
    if (v < 669)
        m_nCompat668 = 1;
    if (v < 670) {
        m_nD3DDepthAtBpp0 = 0;
        m_nDDDepthAtBpp0 = 2;
    }
    if (v < 672) {
        // English is written over place 9, not inserted. A list that began with five entries
        // before 286 has nine after the inserts above, so 9 is the first free place.
        m_IniDefaults.Resize(IniDefaultCount);
        m_IniDefaults[9] = NumberPair("English", 0);
    }
    if (v < 677)
        m_nCompat676 = 1;
}

void cSystemData::FixLengths()
{
    // Built once, on the first call. The constructor must not lead back here, since re-entering
    // the initialisation of a local static is undefined.
    static const cSystemData defaults;
    FixLength(m_StockTargets, defaults.m_StockTargets, StockCount);
    FixLength(m_StockReset, defaults.m_StockReset, StockCount);
    FixLength(m_StatusItems, defaults.m_StatusItems, StatusItemCount);
    FixLength(m_TitleMenu, defaults.m_TitleMenu, TitleMenuCount);
    FixLength(m_WorldMenu, defaults.m_WorldMenu, WorldMenuCount);
    FixLength(m_OptionMenu, defaults.m_OptionMenu, OptionMenuCount);
    FixLength(m_RankingKinds, defaults.m_RankingKinds, RankingKindCount);
    FixLength(m_InitialLives, defaults.m_InitialLives, ModeCount);
    FixLength(m_InfiniteLives, defaults.m_InfiniteLives, ModeCount);
    FixLength(m_Rankings, defaults.m_Rankings, ModeCount);
    FixLength(m_Terms, defaults.m_Terms, TermCount);
    FixLength(m_SoundEffects, defaults.m_SoundEffects, SoundEffectCount);
    FixLength(m_MenuMusic, defaults.m_MenuMusic, MenuMusicCount);
    FixLength(m_MenuMusicLoop, defaults.m_MenuMusicLoop, MenuMusicCount);
    FixLength(m_IniDefaults, defaults.m_IniDefaults, IniDefaultCount);
}

void cSystemData::SetMusicCountSource(MusicCountFn source)
{
    g_MusicCountSource = source;
}

// With a count of 12, 11 stays while 12 and -1 become 0. A count of 0 sets every entry to 0.
void cSystemData::CheckMusic(int32_t musicCount)
{
    for (auto& music : m_MenuMusic)
        if (music < 0 || music >= musicCount)
            music = 0;
}

void cSystemData::CheckMusic()
{
    // The count is asked for at each check, so a change in the music list is noticed at the next
    // load or save.
    if (g_MusicCountSource)
        CheckMusic(g_MusicCountSource());
}

// Saving changes the object itself before it writes, so that the file gets lists of full length.
// The order of the lists must stay that of LoadBody.
bool cSystemData::Save(cOutStream& stream)
{
    CheckMusic();
    FixLengths();
    SaveFields(stream);
    SaveByteVec(stream, m_StockTargets);
    SaveByteVec(stream, m_StockReset);
    SaveRecordVec(stream, m_StatusItems);
    SaveIntVec(stream, m_InitialLives);
    SaveIntVec(stream, m_InfiniteLives);
    SaveRecordVec(stream, m_Rankings);
    SaveStringVec(stream, m_Terms);
    SaveStringVec(stream, m_SoundEffects);
    SaveIntVec(stream, m_MenuMusic);
    SaveByteVec(stream, m_MenuMusicLoop);
    SaveRecordVec(stream, m_TitleMenu);
    SaveRecordVec(stream, m_WorldMenu);
    SaveRecordVec(stream, m_OptionMenu);
    SaveStringVec(stream, m_RankingKinds);
    SaveRecordVec(stream, m_IniDefaults);
    return true;
}
