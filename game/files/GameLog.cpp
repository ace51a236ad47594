/*
 * Reads and edits the step lists by round and index, with hasRound and stepCount guarding each
 * access so that a bad number never reaches the vectors.
 */
#include "game/files/GameLog.h"

#include <utility>

namespace tvo {

namespace {
// Returned by reference for a bad index, so they must outlive the call; a local would dangle.
const GameLog::Steps noSteps;
const std::string noText;
} // namespace

int GameLog::stepCount(int round) const { return hasRound(round) ? static_cast<int>(rounds_[round].size()) : 0; }

const GameLog::Steps& GameLog::steps(int round) const { return hasRound(round) ? rounds_[round] : noSteps; }

const std::string& GameLog::step(int round, int index) const
{
    if (index < 0 || index >= stepCount(round)) return noText;
    return rounds_[round][index];
}

bool GameLog::setStep(int round, int index, std::string text)
{
    if (!hasRound(round) || index < 0 || index > stepCount(round)) return false;
    Steps& list = rounds_[round];
    if (index == static_cast<int>(list.size()))
        list.push_back(std::move(text));
    else
        list[index] = std::move(text);
    return true;
}

void GameLog::truncate(int round, int index)
{
    // Requiring an index below the count means resize can shrink the list but never pad it.
    if (hasRound(round) && index >= 0 && index < stepCount(round)) rounds_[round].resize(index);
}

void GameLog::assign(std::vector<Steps> rounds)
{
    rounds_ = std::move(rounds);
    if (rounds_.empty()) reset();
}

} // namespace tvo
