#pragma once
// Parameters of the movement commands ("直線移動", "地上折り返し移動",
// "円移動", "突撃移動", "誘導移動", "画面外回避移動", "移動の無効化", "ワープ").
// One layout serves all eight; each command's dialog edits the fields it
// needs, and some fields mean different things per command (noted below).
#include "base/datarecord.h"

#include <cstdint>

class cEdMove : public cDataRecord {
public:
    int8_t aimMode = 0;          // by direction or target; "ワープ": warp aim
    int8_t direction = 0;        // "円移動": rotation sense
    int16_t angle = 0;           // "円移動": start angle
    int16_t angleClone = 0;
    int8_t mirrorRotation = 0;   // from version 158
    int8_t useTargetX = 0;
    int8_t useTargetY = 0;
    int16_t targetX = 0;         // blocks; "突撃移動", "誘導移動": offset of the target
    int16_t targetY = 0;
    int16_t targetXDot = 0;
    int16_t targetYDot = 0;
    int8_t coordBase = 0;
    int8_t untilTarget = 0;
    int8_t noHorizontal = 0;
    int8_t noVertical = 0;
    int8_t mirrorX = 0;
    int8_t mirrorY = 0;
    int8_t reverseOnTurn = 0;
    int8_t antiJitter = 0;
    int8_t keepFacing = 0;       // from version 162
    int8_t speedMode = 0;
    int16_t speed = 0;
    int16_t speedClone = 0;
    int16_t distance = 0;        // "円移動": end angle
    int16_t distanceClone = 0;
    int8_t distanceUnit = 0;     // from version 159: 0 hbl, 1 dot
    int16_t radius = 0;          // "誘導移動": homing inaccuracy
    int16_t radiusClone = 0;
    int8_t inertia = 0;
    int16_t maxSpeed = 0;
    double turnSpeedFactor = 0;
    int8_t noMoveAnime = 0;      // from version 162

    cEdMove() { SetDefaults(); }
    void SetDefaults() override;

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

    static bool Equals(const cEdMove& a, const cEdMove& b) { return cDataRecord::Equals(a, b) != 0; }

protected:
    void RegisterFields(uint32_t version) override;
};
