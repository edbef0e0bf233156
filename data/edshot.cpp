/*
 * Reads, writes and compares the parameters shared by the shot, sword and summon commands. The
 * fields form one flat block whose layout depends on the version. Load reads that block, derives
 * the values an older file lacks, partly from neighbouring fields, and then validates. Save
 * validates first, so the same limits hold in memory and in the file.
 */
#include "data/edshot.h"

#include "data/datacontext.h"

#include <algorithm>

void cEdShot::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterByteField(&count);
    RegisterByteField(&formation);
    // Registers all three elements as consecutive shorts; the same form is used for trajParams.
    RegisterShortField(formParams, 3);
    if (version >= 671)
        RegisterByteField(&aimTarget);
    RegisterByteField(&fireDirection);
    RegisterByteField(&aimAtTarget);
    RegisterShortField(&angleOffset);
    RegisterShortField(&angleOffsetClone);
    if (version >= 158)
        RegisterByteField(&userMirrorRotation);
    RegisterShortField(&spreadAngle);
    RegisterByteField(&posByAngle);
    RegisterByteField(&cloneCount);
    RegisterShortField(&offsetX);
    RegisterShortField(&offsetXClone);
    RegisterShortField(&offsetY);
    RegisterShortField(&offsetYClone);
    RegisterByteField(&mirrorOffsetX);
    RegisterByteField(&mirrorOffsetY);
    RegisterShortField(&graphic);
    RegisterByteField(&zOrder);
    RegisterByteField(&transparent);
    RegisterByteField(&sameSide);
    RegisterByteField(&side);
    RegisterByteField(&spare1);
    RegisterByteField(&enlarge);
    RegisterByteField(&spare2);
    RegisterByteField(&trajectory);
    RegisterShortField(trajParams, 3);
    // The limit here is 211 while Load replaces the value below 212. Both are needed: a version
    // 211 file does contain this byte, and skipping it would shift every field that follows.
    if (version >= 211)
        RegisterByteField(&autoScrollSync);
    RegisterShortField(&shotSpeed);
    RegisterShortField(&shotSpeedClone);
    if (version >= 213) {
        RegisterByteField(&useAccel);
        RegisterShortField(&accel);
        RegisterShortField(&accelClone);
    }
    RegisterShortField(&reach);
    // The switch lies between the reach and its clone value, unlike the lifetime group below,
    // where it comes first.
    RegisterByteField(&useReach);
    RegisterShortField(&reachClone);
    RegisterByteField(&noVanishAtEnd);
    RegisterByteField(&useLifetime);
    RegisterShortField(&lifetime);
    RegisterShortField(&lifetimeClone);
    RegisterByteField(&pierceBlock);
    RegisterByteField(&pierceChara);
    if (version >= 636)
        RegisterByteField(&pierceBlockChara);
    RegisterByteField(&vanishOnShot);
    RegisterByteField(&vanishValue);
    RegisterIntField(&power);
    RegisterShortField(&spare3);
    RegisterByteField(&impact);
    RegisterShortField(&effect);
    RegisterByteField(&itemPalette);
    RegisterShortField(&itemIndex);
    RegisterByteField(&blockSummonMode);
    RegisterByteField(&failOnHero);
    if (version >= 197)
        RegisterByteField(&failOnEnemy);
    RegisterByteField(&summonPalette);
    RegisterShortField(&summonIndex);
    RegisterByteField(&summonSideMode);
    RegisterByteField(&zeroScore);
    RegisterByteField(&reverseFacing);
}

void cEdShot::SetDefaults()
{
    Clear();
    userMirrorRotation = 1;
    mirrorOffsetX = 1;
    sameSide = 1;
    // Enlargement counts from 1, which means none, so the cleared value 0 would not be a valid
    // setting.
    enlarge = 1;
}

bool cEdShot::Load(cInStream& stream)
{
    if (!LoadFields(stream))
        return false;
    // Each step sees the results of the ones before it.
    const uint32_t version = static_cast<uint32_t>(LoadDataVersion);
    // For a version 200 file with trajectory 5, this step and the enemy switch are skipped because
    // both fields were read. Auto-scroll sync then becomes 1, acceleration is turned off, block
    // characters take the setting for characters, and aimTarget becomes 0.
    if (version < 158)
        userMirrorRotation = 0;
    // One switch used to stop a summon for the player and enemies alike.
    if (version < 197)
        failOnEnemy = failOnHero;
    // Homing shots synchronise with auto-scroll unless told otherwise; the
    // switch stored by version 211 is replaced as well.
    if (version < 212)
        autoScrollSync = IsHomingTrajectory(trajectory) ? 1 : 0;
    if (version < 213) {
        useAccel = 0;
        accel = 0;
        accelClone = 0;
    }
    // Block characters were pierced like characters.
    if (version < 636)
        pierceBlockChara = pierceChara;
    if (version <= 670)
        aimTarget = 0;
    // Runs after the upgrades, so it sees the final values of the record.
    Validate(CurrentDataContext());
    return true;
}

bool cEdShot::Save(cOutStream& stream)
{
    Validate(CurrentDataContext());
    SaveFields(stream);
    return true;
}

void cEdShot::Validate(const cDataContext& context)
{
    if (enlarge <= 0)
        enlarge = 1;
    // Entry 0 stands for no effect, so a shot whose effect is not in the database loses the effect
    // and keeps everything else.
    if (context.OutsideDb(DbEffect, effect))
        effect = 0;
}

bool cEdShot::Equals(const cEdShot& a, const cEdShot& b)
{
    // The parameter arrays are compared element by element in addition to the base comparison,
    // which by itself does not tell apart shots that differ in a later element.
    return cDataRecord::Equals(a, b) && std::equal(a.formParams, a.formParams + 3, b.formParams) &&
        std::equal(a.trajParams, a.trajParams + 3, b.trajParams);
}
