#include "game/engine/RollTimers.h"

namespace tvo {

std::string_view rollTimerName(RollTimer timer)
{
    switch (timer) {
    case RollTimer::GridRollTmr: return "GridRollTmr";
    case RollTimer::NormalStartTmr: return "NormalStartTmr";
    case RollTimer::BadStartTmr: return "BadStartTmr";
    case RollTimer::GoodStartTmr: return "GoodStartTmr";
    case RollTimer::CollisionRollTmr: return "CollisionRollTmr";
    case RollTimer::EngineRollTmr: return "EngineRollTmr";
    case RollTimer::RoadHoldRollTmr: return "RoadHoldRollTmr";
    case RollTimer::GoodPitTmr: return "GoodPitTmr";
    case RollTimer::BadPitTmr: return "BadPitTmr";
    }
    return "";
}

} // namespace tvo
