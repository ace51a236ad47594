#pragma once

#include <string>

namespace tvo {

class RaceEngine;

// Executes the steps that carry the race from round to round and from driver to driver:
// "ROUN", "POSN", "DRVR", "STAT", "MAIL SENT" and "SHOW RSLT".
class RoundSteps {
public:
    explicit RoundSteps(RaceEngine& engine);

private:
    bool executeRound(std::string& text);
    bool executePositions(std::string& text);
    bool executeDriver(std::string& text);
    bool executeStatus(std::string& text);
    bool executeMail(std::string& text);
    bool executeShow(std::string& text);

    void sortAtRoundStart();
    void placeOnGrid();
    void setPositions(const std::string& text);
    // "DRVR ADVN"; false when no car is racing any more.
    bool advanceDriver();
    void askDriverComment();
    void showDriver(int car, std::string& text);

    RaceEngine& engine_;
};

} // namespace tvo
