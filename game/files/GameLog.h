#pragma once

#include <string>
#include <vector>

namespace tvo {

// The recorded step texts, one list per round, round 0 being the grid phase. There is
// always at least round 0. Access by round and step index is checked: a bad index reads
// as an empty text and writes nothing.
class GameLog {
public:
    using Steps = std::vector<std::string>;

    GameLog() { reset(); }

    // Round 0 only, without steps.
    void reset() { rounds_.assign(1, Steps{}); }

    int lastRound() const { return static_cast<int>(rounds_.size()) - 1; }
    void beginRound() { rounds_.emplace_back(); }

    int stepCount(int round) const;
    const Steps& steps(int round) const;
    const std::string& step(int round, int index) const;

    // Writes the step at index: an index equal to the count appends, a lower one
    // overwrites (a waiting step is replaced by the next one). Returns false otherwise.
    bool setStep(int round, int index, std::string text);
    // Removes the steps from index on.
    void truncate(int round, int index);

    const std::vector<Steps>& rounds() const { return rounds_; }
    // Takes the rounds of a loaded game; an empty list becomes round 0 without steps.
    void assign(std::vector<Steps> rounds);

    bool operator==(const GameLog&) const = default;

private:
    bool hasRound(int round) const { return round >= 0 && round < static_cast<int>(rounds_.size()); }
    std::vector<Steps> rounds_;
};

} // namespace tvo
