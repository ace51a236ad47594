#pragma once

#include <array>
#include <string>
#include <vector>

namespace tvo {

// A participating team as the Pit Order dialog sees it, in team slot order.
struct PitTeam {
    std::string name;
    int colour = 0;
    std::array<std::string, 2> drivers;
    bool bothDriversChecked = false;
};

// The ten pit boxes of the Pit Order dialog. Boxes 0 to T - 1 hold the T teams, one each;
// the team in box i (0..4) also owns box i + 5 when no team holds that one, and there a
// team racing both drivers gives each driver a box of their own. Choosing a team for a box
// swaps it with the box that held that team. Cars find their box by team and driver index,
// never by name.
class PitOrderModel {
public:
    static constexpr int BoxCount = 10;
    static constexpr int PairCount = 5;
    static constexpr int FreeColour = 0xC0C0C0;

    explicit PitOrderModel(std::vector<PitTeam> teams = {});

    int teamCount() const { return static_cast<int>(teams_.size()); }
    const std::vector<PitTeam>& teams() const { return teams_; }
    bool inUse(int box) const { return box >= 0 && box < teamCount(); }
    // The team in a box in use, -1 for a free box.
    int PitBoxTeam(int box) const;
    // Puts `team` into `box` and the box's former team where `team` was; driver labels
    // return to driver 1 at box i and driver 2 at box i + 5.
    void choose(int box, int team);
    // Exchanges the drivers of pair i (0..4), when its labels are shown.
    void Switch(int pair);

    int boxColour(int box) const;
    // Whether pair i's team races both drivers in boxes of their own: labels and Switch shown.
    bool pairLabelsShown(int pair) const;
    // The driver name shown beside a box; empty when its label is hidden.
    std::string driverLabel(int box) const;
    // Whether list i (0..4) stands at its own box, or between its box and box i + 5.
    bool listAtOwnBox(int pair) const { return inUse(pair + PairCount); }
    // The pit box of a team's driver (0 or 1).
    int pitBoxOf(int team, int driver) const;
    std::array<int, BoxCount> colours() const;

private:
    bool ownsPair(int pair) const { return inUse(pair) && !inUse(pair + PairCount); }

    std::vector<PitTeam> teams_;
    std::array<int, BoxCount> boxTeam_{};
    std::array<bool, PairCount> switched_{};
};

} // namespace tvo
