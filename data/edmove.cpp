/*
 * Reads and writes the movement parameters as one flat block of fields, with no lists behind it
 * and no validation on either side. The layout grew at versions 158, 159 and 162, and Load
 * switches off the fields that an older file lacks.
 */
#include "data/edmove.h"

void cEdMove::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterByteField(&aimMode);
    RegisterByteField(&direction);
    RegisterShortField(&angle);
    RegisterShortField(&angleClone);
    // Fields that depend on the version sit in the middle of the layout, so their place matters as
    // much as their test. A version 160 file has this one and the distance unit, but neither of
    // the two that need 162, and so ends with the turn speed factor.
    if (version >= 158)
        RegisterByteField(&mirrorRotation);
    RegisterByteField(&useTargetX);
    RegisterByteField(&useTargetY);
    RegisterShortField(&targetX);
    RegisterShortField(&targetY);
    RegisterShortField(&targetXDot);
    RegisterShortField(&targetYDot);
    RegisterByteField(&coordBase);
    RegisterByteField(&untilTarget);
    RegisterByteField(&noHorizontal);
    RegisterByteField(&noVertical);
    RegisterByteField(&mirrorX);
    RegisterByteField(&mirrorY);
    RegisterByteField(&reverseOnTurn);
    RegisterByteField(&antiJitter);
    if (version >= 162)
        RegisterByteField(&keepFacing);
    RegisterByteField(&speedMode);
    RegisterShortField(&speed);
    RegisterShortField(&speedClone);
    RegisterShortField(&distance);
    RegisterShortField(&distanceClone);
    if (version >= 159)
        RegisterByteField(&distanceUnit);
    RegisterShortField(&radius);
    RegisterShortField(&radiusClone);
    RegisterByteField(&inertia);
    RegisterShortField(&maxSpeed);
    RegisterDoubleField(&turnSpeedFactor);
    if (version >= 162)
        RegisterByteField(&noMoveAnime);
}

void cEdMove::SetDefaults()
{
    Clear();
    speed = 10;
    mirrorRotation = 1;
    useTargetX = 1;
    useTargetY = 1;
    untilTarget = 1;
    mirrorX = 1;
    reverseOnTurn = 1;
    turnSpeedFactor = 1.0;
}

bool cEdMove::Load(cInStream& stream)
{
    if (!LoadFields(stream))
        return false;
    // Fields a version did not have behave as off, whatever the defaults say.
    const uint32_t version = static_cast<uint32_t>(LoadDataVersion);
    // The constructor sets this field to 1 and a version 157 file has no byte to overwrite it, so
    // without the reset such a move would start mirroring its rotation.
    if (version < 158)
        mirrorRotation = 0;
    if (version < 159)
        distanceUnit = 0;
    if (version < 162) {
        keepFacing = 0;
        noMoveAnime = 0;
    }
    return true;
}

bool cEdMove::Save(cOutStream& stream)
{
    SaveFields(stream);
    return true;
}
