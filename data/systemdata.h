#pragma once
// The project-wide settings of the game that belong to no stage: title and
// display switches, the rules of the play modes, the stock, the status
// window, the menus, the game's words, system sounds and menu music, the
// bitmap format, the switches that keep the behaviour of older versions and
// the defaults of the game's System.ini keys. The game reads the same file.
#include "base/datarecord.h"
#include "data/sysflagset.h"
#include "data/sysmenuitem.h"
#include "data/sysstatusitem.h"
#include "data/systextpair.h"

#include <string>

// Until the project path table is in place.

class cSystemData : public cDataRecord {
public:
    // The lengths of the fixed lists; the game reads exactly these many.
    static constexpr int StockCount = 25;
    static constexpr int StatusItemCount = 5;
    static constexpr int TitleMenuCount = 7;
    static constexpr int WorldMenuCount = 4;
    static constexpr int OptionMenuCount = 6;
    static constexpr int RankingKindCount = 4;
    static constexpr int ModeCount = 4;
    static constexpr int TermCount = 28;
    static constexpr int IniDefaultCount = 10;
    static constexpr int SoundEffectCount = 17;
    static constexpr int MenuMusicCount = 4;

    std::string m_sGameTitle;
    cVector<uint8_t> m_StockTargets;
    // Per stock target: after a death the next play takes the stage's value.
    cVector<uint8_t> m_StockReset;
    int32_t m_nClear1Up = 0;
    int32_t m_n1UpScore = 0;
    int32_t m_nHideOnPause = 0;
    int32_t m_nSymbolImages = 0;
    int32_t m_nFont = 0;
    int32_t m_nEvenSpacing = 0;
    int32_t m_nReplaySaving = 0;
    int32_t m_nTestFlowsAlways = 0;
    // World score, score, HP, SP, remaining lives.
    cVector<cSysStatusItem> m_StatusItems;
    int32_t m_nTitleImage = 0;
    cVector<cSysMenuItem> m_TitleMenu;
    cVector<cSysMenuItem> m_WorldMenu;
    cVector<cSysMenuItem> m_OptionMenu;
    cVector<std::string> m_RankingKinds;
    int32_t m_nShareStoryLives = 0;
    int32_t m_nMapAfterDeath = 0;
    int32_t m_nLivesOnMap = 0;
    int32_t m_nChallengeWorlds = 0;
    int32_t m_nAllWorldsOpen = 0;
    // Story, challenge, free mode, stage test play.
    cVector<int32_t> m_InitialLives;
    cVector<int32_t> m_InfiniteLives;
    cVector<cSysFlagSet> m_Rankings;
    int32_t m_nStoryHighScore = 0;
    int32_t m_nStoryTotalScore = 0;
    int32_t m_nStoryVarReset = 0;
    int32_t m_nStoryRetry = 0;
    int32_t m_nChallengeHighScore = 0;
    int32_t m_nChallengeTotalScore = 0;
    int32_t m_nChallengeVarReset = 0;
    int32_t m_nChallengeRetry = 0;
    int32_t m_nFreeVarReset = 0;
    int32_t m_nTestVarReset = 0;
    // 0: 256 colours with a colour table, 1: 24-bit.
    int32_t m_nBmpFormat = 0;
    uint8_t m_TransparentR = 0;
    uint8_t m_TransparentG = 0;
    uint8_t m_TransparentB = 0;
    cVector<std::string> m_SoundEffects;
    // Title, story, challenge, option screens: indexes into the music list.
    cVector<int32_t> m_MenuMusic;
    cVector<uint8_t> m_MenuMusicLoop;
    cVector<std::string> m_Terms;
    cVector<cSysTextPair> m_IniDefaults;
    int32_t m_nCompat212 = 0;
    int32_t m_nCompat260 = 0;
    int32_t m_nDeathEffectByCommand = 0;
    int32_t m_nInvincibleEffect = 0;
    int32_t m_nInvincibleEffectSpeed = 0;
    int32_t m_nColourAnimation = 0;
    int32_t m_nCompat523 = 0;
    int32_t m_nCompat554 = 0;
    int32_t m_nCompat616 = 0;
    int32_t m_nCompat668 = 0;
    int32_t m_nCompat676 = 0;
    // Colour depth in full screen when the game's Bpp key is 0.
    int32_t m_nD3DDepthAtBpp0 = 0;
    int32_t m_nDDDepthAtBpp0 = 0;

    cSystemData() { SetDefaults(); }

    void SetDefaults() override;

    // Reads the file body; on failure the settings stay as they were.
    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

    // Every menu music index that is not a music entry becomes 0.
    void CheckMusic(int32_t musicCount);
    // The same against the music count of the wired source; does nothing
    // while no source is set.
    void CheckMusic();

    // Where Load and Save learn the number of music entries of the database.
    using MusicCountFn = int32_t (*)();
    static void SetMusicCountSource(MusicCountFn source);

    // Pads (with the defaults at those places) or cuts every fixed list to
    // its length.
    void FixLengths();

protected:
    void RegisterFields(uint32_t version) override;

private:
    bool LoadBody(cInStream& stream);
    void Upgrade(uint32_t version);
};
