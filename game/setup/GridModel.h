#pragma once

#include <string>
#include <vector>

namespace tvo {

class Random;

// How the starting grid is formed: "" the players roll for it, else set in the Starting Grid
// dialog by hand, at random or from disk.
namespace GridMode {
inline constexpr const char* Roll = "";
inline constexpr const char* Manual = "Manual";
inline constexpr const char* Random = "Random";
inline constexpr const char* Load = "Load";
} // namespace GridMode

// The Starting Grid dialog's positions: GridOrder(p) is the car at grid position p + 1,
// always a permutation of the cars. Choosing a driver for a position swaps it with the
// position that held that driver.
class GridModel {
public:
    static constexpr int MaxPositions = 20;

    // The drivers in car order, shown in upper case.
    explicit GridModel(std::vector<std::string> drivers = {});

    int count() const { return static_cast<int>(order_.size()); }
    const std::vector<int>& GridOrder() const { return order_; }
    const std::vector<std::string>& drivers() const { return drivers_; }
    void choose(int position, int driver);
    // Swaps each position in turn with a position drawn at random, then the mode is "Random".
    void Randomize(Random& random);
    void loadFromDisk() { mode_ = GridMode::Load; }
    void setMode(std::string mode) { mode_ = std::move(mode); }
    const std::string& StartingGridMode() const { return mode_; }

    // Heights in pixels: the grid frame, and the dialog with its Start Game button below.
    int frameHeight() const { return 36 + 21 * (count() - 1); }
    int dialogHeight(int frameTop, int buttonHeight) const { return frameTop + frameHeight() + 10 + buttonHeight + 33; }

private:
    std::vector<std::string> drivers_;
    std::vector<int> order_;
    std::string mode_;
};

} // namespace tvo
