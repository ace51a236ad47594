#pragma once

#include "game/setup/Team.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tvo {

// What one driver box of a team slot shows.
struct DriverBox {
    std::string caption;
    bool checked = false;
    bool enabled = false;
    std::optional<int> colour;          // none: the button face
    std::optional<std::string> picture; // none: no picture shown
};

// What one team slot shows.
struct TeamSlot {
    int entry = 0;                      // 0 "Not Participating", e: team record e - 1
    bool listEnabled = false;
    bool editEnabled = false;
    std::optional<int> colour;          // none: the button face
    std::optional<std::string> picture; // the logo's name; none: hidden
};

// The ten team slots of the New Game dialog and the team lists they choose from. Every
// selection runs the slot's whole display cascade: a team already shown in another slot is
// refused, a team's drivers are checked while places remain, and emptying a slot moves the
// later teams up, so the filled slots always stand together from slot 0. The driver count
// always equals the number of checked boxes.
class TeamSlotsModel {
public:
    static constexpr int SlotCount = 10;
    static constexpr int BoxCount = 2 * SlotCount;
    static constexpr int SlotsPerPage = 5;
    static constexpr const char* NotParticipating = "Not Participating";

    TeamSlotsModel();

    // Rebuilds the team records and lists; every slot ends empty.
    void UpdateTeamList(std::vector<Team> teams);
    // Chooses entry `entry` in slot's list and shows the slot (ShowTeamSlot).
    void select(int slot, int entry);
    // Checks or unchecks a driver box; returns false when a check is refused because
    // MaxPlayers drivers are already in.
    bool setChecked(int box, bool on);
    void setMaxPlayers(int count) { maxPlayers_ = count; }
    // Takes over a team saved in the Edit Team dialog for the slot that opened it: the first
    // record of that name is replaced, else the team is added to every list.
    void AddNewTeam(const Team& team, int slot);

    // Entry 0 "Not Participating", then the teams' names.
    std::vector<std::string> entries() const;
    const std::vector<Team>& records() const { return records_; }
    const TeamSlot& slot(int slot) const { return slots_.at(slot); }
    const DriverBox& box(int box) const { return boxes_.at(box); }
    // The team a slot shows, for the Edit Team dialog and the race builder.
    const Team* teamOf(int slot) const;
    int DriversSelected() const { return driversSelected_; }
    int MaxPlayers() const { return maxPlayers_; }
    // Whether slots 6 to 10 have been opened up (the page button may show).
    bool nextPageOpen() const { return nextPageOpen_; }
    bool anyDriverChecked() const { return driversSelected_ > 0; }

private:
    void ShowTeamSlot(int p);
    void showTeam(int p, const Team& team);
    void showDriver(int k, const std::string& name, const std::string& picture, int colour);
    void resetDriver(int k);
    void resetSlot(int p);
    void compactFrom(int p);
    bool shownElsewhere(int p) const;
    void setEntry(int slot, int entry);

    std::vector<Team> records_;
    std::array<TeamSlot, SlotCount> slots_{};
    std::array<DriverBox, BoxCount> boxes_{};
    int driversSelected_ = 0;
    int maxPlayers_ = 0;
    bool compactingSlots_ = false;
    bool nextPageOpen_ = false;
};

} // namespace tvo
