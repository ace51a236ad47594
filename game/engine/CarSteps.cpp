#include "game/engine/CarSteps.h"

#include "game/engine/RaceEngine.h"

namespace tvo {

CarSteps::CarSteps(RaceEngine& engine)
    : engine_(engine)
{
    StepMachine& steps = engine.steps();
    steps.registerVerb("SHFT", [this](std::string& t) { return executeShift(t); });
    steps.registerVerb("ROLL", [this](std::string& t) { return executeRoll(t); });
    steps.registerVerb("MOVE", [this](std::string& t) { return executeMove(t); });
    steps.registerVerb("WEAR", [this](std::string& t) { return executeWear(t); });
}

bool CarSteps::executeShift(std::string&) { return true; }

bool CarSteps::executeRoll(std::string&) { return true; }

bool CarSteps::executeMove(std::string&) { return true; }

bool CarSteps::executeWear(std::string&) { return true; }

} // namespace tvo
