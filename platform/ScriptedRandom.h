#pragma once

#include "platform/Random.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace tvo {

// Raised by ScriptedRandom when the code under test draws a number the script does not hold.
class UnexpectedRandom : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Random numbers for tests: rolls and reals come from two scripts, in order. A draw with no
// value left, or a scripted roll outside 0..n-1, throws UnexpectedRandom and fails the test;
// it is also kept in failures(), for code under test that swallows exceptions.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> rolls) : rolls_(rolls) {}

    ScriptedRandom& addRolls(std::initializer_list<int> values)
    {
        rolls_.insert(rolls_.end(), values);
        return *this;
    }
    ScriptedRandom& addReals(std::initializer_list<double> values)
    {
        reals_.insert(reals_.end(), values);
        return *this;
    }

    int roll(int n) override
    {
        if (rolls_.empty())
            fail("unscripted roll of 0.." + std::to_string(n - 1));
        const int value = rolls_.front();
        if (value < 0 || value >= n)
            fail("scripted roll " + std::to_string(value) + " is outside 0.." + std::to_string(n - 1));
        rolls_.pop_front();
        return value;
    }

    double real() override
    {
        if (reals_.empty())
            fail("unscripted real number");
        const double value = reals_.front();
        reals_.pop_front();
        return value;
    }

    std::size_t rollsLeft() const { return rolls_.size(); }
    std::size_t realsLeft() const { return reals_.size(); }
    const std::vector<std::string>& failures() const { return failures_; }

private:
    [[noreturn]] void fail(std::string message)
    {
        failures_.push_back(message);
        throw UnexpectedRandom(message);
    }

    std::deque<int> rolls_;
    std::deque<double> reals_;
    std::vector<std::string> failures_;
};

} // namespace tvo
