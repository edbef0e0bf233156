#pragma once
// What the database window does without a window: its ten tabs in order, with
// each page's dialog and record list, and the order of Apply.
#include "data/database.h"
#include "editor/project/dbpage.h"

#include <cstdint>

enum eDbTab {
    DbTabAnimeSet,
    DbTabAnime,
    DbTabCharaExc,
    DbTabSwordType,
    DbTabEffect,
    DbTabCharaEffect,
    DbTabScrEffect,
    DbTabPicture,
    DbTabSound,
    DbTabBgm,
    DbTabCount
};

struct sDbPageInfo {
    uint16_t dialogId;
    sDbListShape list;
};

// Indexed by eDbTab.
inline constexpr sDbPageInfo DbPageTable[DbTabCount] = {
    {212, {1159, 0, 999}},   // 基本アニメセット
    {226, {1160, 1, 999}},   // アニメ
    {141, {1054, 1, 999}},   // キャラの専用bmp
    {222, {1207, 0, 99}},    // ソードタイプ
    {211, {1158, 1, 999}},   // エフェクト
    {210, {1157, 1, 999}},   // キャラエフェクト
    {235, {1224, 1, 999}},   // 画面エフェクト
    {237, {1232, 1, 999}},   // ピクチャー
    {199, {1057, 1, 999}},   // 効果音
    {220, {1198, 1, 999}},   // BGM
};

// The tabs whose previews the idle tick animates, one step per pass.
bool DbTabAnimates(int tab);

// A page as Apply sees it.
class iDbPageStore {
public:
    virtual ~iDbPageStore() = default;
    // Whether the page's window was ever created (its tab was shown).
    virtual bool IsShown() const = 0;
    // The working copy becomes the database list.
    virtual void StoreList() = 0;
    // Runs after the store whether or not the page was shown.
    virtual void AfterStore() {}
};

// Apply: every page in tab order stores its list (a page never shown stores
// nothing) and runs its after-store step, then the ten files are written,
// each file that could not be written named to the reporter. True when all
// were written.
bool ApplyDatabasePages(iDbPageStore* const* pages, int count, cDatabase& database,
                        const cDatabase::cFileReporter& reportFailure);
