/*
 * Keeps the order of the cars on the starting grid and the way it was formed. It starts in car
 * order, and choose and Randomize change it only by swaps, so order_ stays a permutation with each
 * car in exactly one place.
 */
#include "game/setup/GridModel.h"

#include "platform/Random.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace tvo {

GridModel::GridModel(std::vector<std::string> drivers) : drivers_(std::move(drivers))
{
    if (drivers_.size() > MaxPositions) drivers_.resize(MaxPositions);
    for (std::string& name : drivers_)
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    order_.resize(drivers_.size());
    std::iota(order_.begin(), order_.end(), 0);
}

void GridModel::choose(int position, int driver)
{
    // These bounds also ensure that the search below finds the driver, since each index under
    // count() occurs in order_. A rejected call leaves the mode alone.
    if (position < 0 || position >= count() || driver < 0 || driver >= count()) return;
    const auto held = std::find(order_.begin(), order_.end(), driver);
    // From 0, 1, 2, choose(0, 2) gives 2, 1, 0. Choosing the driver already there moves nothing
    // but still sets the mode.
    std::iter_swap(order_.begin() + position, held);
    mode_ = GridMode::Manual;
}

void GridModel::Randomize(Random& random)
{
    for (int p = 0; p < count(); ++p) {
        // The draw names a car, and the position holding that car is the one swapped with p.
        const int driver = random.roll(count());
        const auto held = std::find(order_.begin(), order_.end(), driver);
        std::iter_swap(order_.begin() + p, held);
    }
    mode_ = GridMode::Random;
}

} // namespace tvo
