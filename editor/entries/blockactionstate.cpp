/*
 * Looks up the X range of a block action and decides when X takes its default. Show only reads the
 * table; Pick and Shown build on it and store the action in m_Remembered, against which the next
 * Pick is compared.
 */
#include "editor/entries/blockactionstate.h"

const sBlockActionRange BlockActionRanges[6] = {
    {0, 0, 0},     // なし
    {1, 20, 7},    // ジャンプ X=高さ(hbl)
    {0, 0, 0},     // ジャンプ禁止
    {0, 500, 200}, // 移動速度変更 X=％
    {1, 200, 30},  // 左移動 X=移動速度
    {1, 200, 30},  // 右移動 X=移動速度
};

sBlockActionPick cBlockActionState::Show(int action) const
{
    sBlockActionPick pick;
    // A damaged record or an empty combo: nothing to look up.
    if (action < 0 || action >= 6)
        return pick;
    const sBlockActionRange& range = BlockActionRanges[action];
    pick.known = true;
    // 0 to 0 means no X; 0 to 500 has one.
    pick.enableX = range.low != 0 || range.high != 0;
    pick.low = range.low;
    pick.high = range.high;
    return pick;
}

sBlockActionPick cBlockActionState::Pick(int action)
{
    sBlockActionPick pick = Show(action);
    if (!pick.known)
        return pick;
    // With 1 remembered, picking 4 sets X to 30; picking 1 again, or anything after Forget, leaves
    // X.
    if (m_Remembered != -1 && m_Remembered != action) {
        pick.setDefault = true;
        pick.value = BlockActionRanges[action].def;
    }
    m_Remembered = static_cast<int8_t>(action);
    return pick;
}

sBlockActionPick cBlockActionState::Shown(int action)
{
    sBlockActionPick pick = Show(action);
    if (pick.known)
        m_Remembered = static_cast<int8_t>(action);
    return pick;
}
