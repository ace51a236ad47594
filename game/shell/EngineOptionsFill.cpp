/*
 * Copies the dialog's option fields one by one into the engine's own structure, so an option the
 * engine is to read needs its own line here.
 */
#include "game/shell/EngineOptionsFill.h"

namespace tvo {

// The game-log box of comment rows: Standard/"Color" Comments.
static constexpr int CommentsBox = 29;

void fillEngineOptions(const GameOptions& o, EngineOptions& e)
{
    e.AutoSaveChk = o.AutoSaveChk;
    e.AutoMailChk = o.AutoMailChk;
    e.AutoRollChk = o.AutoRollChk;
    e.DriverCommChk = o.DriverCommChk;
    e.CollPrevRoundsChk = o.CollPrevRoundsChk;
    e.ScrollBarChk = o.ScrollBarChk;
    e.BlinkCarChk = o.BlinkCarChk;
    e.AutoCenterChk = o.AutoCenterChk;
    e.FlashRetireChk = o.FlashRetireChk;
    e.FlashWearChk = o.FlashWearChk;
    // This one has no field of its own: it comes from box 29 of the log options, so reordering
    // those boxes means changing CommentsBox.
    e.CommentsShown = o.GameLogOptionChk[CommentsBox];
    e.ShowDieAnimChk = o.ShowDieAnimChk;
    e.WarnOvershootChk = o.WarnOvershootChk;
    e.ShowDieIconsChk = o.ShowDieIconsChk;
    e.AutoScrollChk = o.AutoScrollChk;
    e.ShowNextChk = o.ShowNextChk;
    e.ShowFinalChk = o.ShowFinalChk;
    e.StandardInfoComments = o.StandardInfoComments;
}

} // namespace tvo
