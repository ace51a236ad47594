#pragma once

#include "game/files/Snapshot.h"
#include "platform/Units.h"

#include <cstddef>
#include <vector>

namespace tvo {

class RaceEngine;

// Colours and fill styles of the move aids: shown in blue cross hatch, erased in plain grey.
namespace MoveAid {
inline constexpr BgrColor ShowColor = 0xFF0000;
inline constexpr int ShowFill = 6;
inline constexpr BgrColor EraseColor = 0xC0C0C0;
inline constexpr int EraseFill = 0;
} // namespace MoveAid

// Plotting a move space by space: the legal next spaces, each space checked against the
// lanes, the pits, the finish, corner stops and tires, brake points and the undo of spaces.
// Every space plotted in this run keeps what its check changed, so taking it back restores
// the car and the snapshot exactly and plotting it again never costs twice; a space plotted
// before the game was opened has no such entry and is taken back by the plain rule.
class MovePlotter {
public:
    explicit MovePlotter(RaceEngine& engine) : engine_(engine) {}

    // Sets the move buttons to the legal next spaces from `location` and has the view
    // paint them (or erase them in grey).
    void ShowMoveOptions(int location, BgrColor color, int fillStyle);
    // The same without painting, for a full repaint that paints the aids itself.
    void updateMoveButtons(int location);
    void AddMoveSpace(int location);
    void ValidateMoveSpace();
    void UseBrakePoint(int index);
    // A click on brake picture `index` of the driver card: spends it, or takes back one
    // spent in this move.
    void BrakePicClick(int index);
    void StepBack();
    void ResetMove();
    // The die label changed: Step Back, Reset and Accept follow the remaining move.
    void RemainingMoveChanged();
    // The move is over (accepted or ended by a retirement): nothing is left to take back.
    void endMove();

private:
    // What the check of one plotted space changed, to put back when it is taken back.
    struct Undo {
        std::size_t index = 0;   // the entry of Moves it takes back
        int status = 0;
        int remainingChange = 0; // remaining move after the check minus before it
        int segment = 0;
        int stops = 0;
        int tires = 0;
        int brakeCost = 0;       // brake points the check itself spent
        int slipstream = 0;
        std::array<bool, SnapshotFileLanes> laneUsed{};
    };

    bool askYes(const char* title, const char* first, const char* second, int style);
    // Both elimination questions: Yes retires the car and ends the move.
    void eliminate();
    // Corner rules of a space that leaves the segment of the snapshot; true when the
    // move ended in them.
    bool cornerRules(int location);
    void offerSlipstream(int location);
    // Step Back of the last plotted space.
    void dropLastSpace();
    // A brake point spent with no space left to move takes the last space back as such:
    // a tire point spent overshooting is given back, nothing else of the space's check.
    void brakeAwayLastSpace();
    // Forgets the entries of spaces no longer plotted and everything of another game.
    void trimHistory();
    // The entry of the last plotted space, when it was plotted in this run.
    const Undo* lastUndo() const;

    RaceEngine& engine_;
    std::vector<Undo> history_; // by rising Moves index
    unsigned gameSerial_ = 0;   // the game the history belongs to
    int moveNumber_ = 0;        // counts ended moves, so a check can tell it ended the move
    int checkBrakeCost_ = 0;    // brake points spent by the check now running
};

} // namespace tvo
