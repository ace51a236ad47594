/*
 * Holds the sample teams as constant tables and expands them into team records on request. Each
 * table becomes one file, with its rows in table order. The picture names set here are the paths
 * the pictures are later written to, so they have to differ between teams.
 */
#include "tools/teamgen/SampleTeams.h"

#include "platform/Units.h"

namespace tvo::teamgen {
namespace {

// One table line. The three colours go to the team, the first driver and the second driver, in
// that order.
struct Row {
    const char* name;
    const char* stem;   // file names of the pictures
    const char* driver1;
    const char* driver2; // "" for a team of one driver
    int team, colour1, colour2;
    int emblem;
};

// The folder goes before the logo name only, so driver pictures stay beside the team file. It must
// bring its own trailing separator.
SampleTeam make(const Row& r, const std::string& logoFolder = "")
{
    SampleTeam s;
    s.team.TeamName = r.name;
    s.team.TeamPicture = logoFolder + r.stem + ".bmp";
    s.team.DriverName = {r.driver1, r.driver2};
    // Testing the first character tells whether there is a second driver. With none, both the name
    // and the picture stay empty, and the empty picture name is what keeps the writer from making
    // a file.
    s.team.DriverPicture = {std::string(r.stem) + "1.bmp", *r.driver2 ? std::string(r.stem) + "2.bmp" : ""};
    s.team.Color = {r.team, r.colour1, r.colour2};
    s.look.emblem = r.emblem;
    return s;
}

// Emblems run 0 to 3 and then repeat. The one-driver team gives its unused second colour the team
// colour, so the outer stripes of its emblem blend into the background.
const Row openWheel[] = {
    {"Halcyon Motorsport", "halcyon", "Tamsin Okerby", "Lio Varandt", bgr(200, 16, 32), bgr(255, 220, 0), bgr(255, 255, 255), 0},
    {"Brightwater Racing", "brightwater", "Osk Delarue", "Mina Faulkbridge", bgr(0, 90, 170), bgr(255, 140, 0), bgr(0, 200, 255), 1},
    {"Ferrowind GP", "ferrowind", "Rulo Penhallow", "Ines Quarrington", bgr(30, 30, 30), bgr(230, 0, 120), bgr(120, 230, 0), 2},
    {"Talbridge Engineering", "talbridge", "Corrin Azemar", "Pell Ostrowe", bgr(0, 130, 60), bgr(255, 255, 255), bgr(250, 210, 40), 3},
    {"Quillon Speed", "quillon", "Bastien Yarrow", "", bgr(250, 200, 0), bgr(20, 20, 140), bgr(250, 200, 0), 0},
    {"Marrow Creek Racing", "marrowcreek", "Fenna Holloway-Strand", "Jory Calloux", bgr(120, 40, 150), bgr(255, 180, 220), bgr(160, 255, 200), 1},
    {"Verdant Arrow", "verdant", "Sefa Lindqvar", "Teodor Brisk", bgr(90, 200, 60), bgr(10, 60, 10), bgr(240, 240, 120), 2},
    {"Corvid Works", "corvid", "Aldo Merrivane", "Nuala Tesk", bgr(60, 60, 80), bgr(255, 60, 60), bgr(60, 160, 255), 3},
    {"Saltmarsh Racing", "saltmarsh", "Privet Olsund", "Ema Karrowitz", bgr(0, 170, 170), bgr(255, 100, 0), bgr(255, 255, 160), 0},
    {"Emberline", "emberline", "Dace Ruthwen", "Kaia Montrell", bgr(255, 110, 20), bgr(40, 40, 40), bgr(255, 255, 255), 1},
};

const Row club[] = {
    {"Pebblestone Club", "pebblestone", "Hollis Wren", "Maud Ferrant", bgr(150, 110, 70), bgr(240, 230, 200), bgr(90, 60, 30), 2},
    {"Northgate Amateurs", "northgate", "Ivo Saltley", "Greer Pamberton", bgr(20, 50, 110), bgr(200, 200, 200), bgr(250, 90, 90), 3},
    {"Lantern Hill Racers", "lanternhill", "Orla Bexley", "Tobin Arkwood", bgr(230, 230, 230), bgr(200, 20, 20), bgr(20, 120, 220), 0},
};

const Row rookies[] = {
    {"Sparrow Juniors", "sparrow", "Nell Corrigan", "Eskil Tamm", bgr(100, 180, 255), bgr(255, 255, 0), bgr(255, 0, 255), 1},
    {"Cinder Academy", "cinder", "Rafe Ullman", "Juno Pellis", bgr(90, 20, 20), bgr(255, 200, 150), bgr(150, 255, 255), 2},
};

} // namespace

// Builds fresh copies on each call, so a caller may change the result without touching the tables.
std::vector<SampleTeamFile> sampleTeamFiles()
{
    SampleTeamFile ten{"Open Wheel Teams.tem", {}};
    // Converting one side to std::string compares the text; two plain char pointers would compare
    // addresses. The one matching team gets "Logos\halcyon.bmp", so the samples include a picture
    // in a subfolder.
    for (const Row& r : openWheel) ten.teams.push_back(make(r, r.stem == std::string("halcyon") ? "Logos\\" : ""));
    SampleTeamFile three{"Club Teams.tem", {}};
    for (const Row& r : club) three.teams.push_back(make(r));
    SampleTeamFile two{"Rookie Teams.tem", {}};
    for (const Row& r : rookies) two.teams.push_back(make(r));
    return {ten, three, two};
}

} // namespace tvo::teamgen
