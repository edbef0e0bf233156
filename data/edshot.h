#pragma once
// Parameters of the shot, sword and summon commands ("ショット", "ソード",
// "ブロック召喚", "キャラ召喚", "アイテム召喚"). One layout serves all five;
// some fields mean different things per command (noted below).
#include "base/datarecord.h"

#include <cstdint>

struct cDataContext;

class cEdShot : public cDataRecord {
public:
    int8_t count = 0;
    int8_t formation = 0;
    int16_t formParams[3] = {};
    int8_t aimTarget = 0;            // from version 671
    int8_t fireDirection = 0;
    int8_t aimAtTarget = 0;
    int16_t angleOffset = 0;
    int16_t angleOffsetClone = 0;
    int8_t userMirrorRotation = 0;   // from version 158
    int16_t spreadAngle = 0;
    int8_t posByAngle = 0;
    int8_t cloneCount = 0;
    int16_t offsetX = 0;
    int16_t offsetXClone = 0;
    int16_t offsetY = 0;
    int16_t offsetYClone = 0;
    int8_t mirrorOffsetX = 0;
    int8_t mirrorOffsetY = 0;
    int16_t graphic = 0;
    int8_t zOrder = 0;
    int8_t transparent = 0;
    int8_t sameSide = 0;
    int8_t side = 0;
    int8_t spare1 = 0;               // no dialog edits it; kept as stored
    int8_t enlarge = 0;              // 1 none, 2 x4 ... 10 x100
    int8_t spare2 = 0;               // no dialog edits it; kept as stored
    int8_t trajectory = 0;           // "ソード": the sword type
    int16_t trajParams[3] = {};
    int8_t autoScrollSync = 0;       // from version 211
    int16_t shotSpeed = 0;
    int16_t shotSpeedClone = 0;
    int8_t useAccel = 0;             // from version 213
    int16_t accel = 0;               // from version 213
    int16_t accelClone = 0;          // from version 213
    int16_t reach = 0;               // character and item summons: existence time
    int8_t useReach = 0;
    int16_t reachClone = 0;
    int8_t noVanishAtEnd = 0;
    int8_t useLifetime = 0;
    int16_t lifetime = 0;
    int16_t lifetimeClone = 0;
    int8_t pierceBlock = 0;
    int8_t pierceChara = 0;
    int8_t pierceBlockChara = 0;     // from version 636
    int8_t vanishOnShot = 0;
    int8_t vanishValue = 0;
    int32_t power = 0;
    int16_t spare3 = 0;              // no dialog edits it; kept as stored
    int8_t impact = 0;
    int16_t effect = 0;              // effect database entry, 0 none
    int8_t itemPalette = 0;          // obtained item: 0 none, 1 common, 2 stage
    int16_t itemIndex = 0;
    int8_t blockSummonMode = 0;
    int8_t failOnHero = 0;
    int8_t failOnEnemy = 0;          // from version 197
    int8_t summonPalette = 0;        // 0 common, 1 stage
    int16_t summonIndex = 0;
    int8_t summonSideMode = 0;
    int8_t zeroScore = 0;
    int8_t reverseFacing = 0;

    cEdShot() { SetDefaults(); }
    void SetDefaults() override;

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

    // Enlargement of 0 or less becomes 1; an effect outside the effect list
    // of the context's database becomes 0.
    void Validate(const cDataContext& context);

    // Every element of the parameter arrays counts, so that two shots that
    // differ only in a second or third parameter are told apart.
    static bool Equals(const cEdShot& a, const cEdShot& b);

protected:
    void RegisterFields(uint32_t version) override;
};

// Trajectories from "主人公へ誘導" to "近いキャラへ誘導（対象死亡時、対象を変更）" home in.
inline bool IsHomingTrajectory(int trajectory)
{
    return trajectory >= 4 && trajectory <= 7;
}
