/*
 * Parses a class file as one flat run of items: name, car polygons, hazard polygons, gears, then
 * wear points, with a separator item before each of the last three groups. ClassParser pulls them
 * through a single ItemReader, so the order of the read calls is the file format, and header must
 * run before rest. A failed read returns false or nothing up to parse, which turns the recorded
 * problem into a Damaged result and drops the half-filled class.
 */
#include "game/files/ClassFileReader.h"

#include "track/ItemReader.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace tvo {

namespace {

constexpr int MinFace = 1;
constexpr int MaxFace = 30;

// Reads the items of a class file in order and remembers the first problem.
class ClassParser {
public:
    explicit ClassParser(ItemReader& in) : in_(in) {}

    bool header(ClassHeader& header);
    bool rest(RaceClass& cls);
    const std::string& problem() const { return problem_; }

private:
    bool fail(std::string_view what, std::string_view why);
    std::optional<double> number(std::string_view what);
    std::optional<int> whole(std::string_view what, double lo, double hi);
    std::optional<float> real(std::string_view what);
    bool skip(std::string_view what);
    bool polygon(ShapePoly& poly, std::string_view what);
    bool gear(int g, GearDice& die);
    bool wear(Car& templateCar);

    ItemReader& in_;
    std::string problem_;
};

bool ClassParser::fail(std::string_view what, std::string_view why)
{
    if (problem_.empty())
        problem_ = std::string(what) + " on line " + std::to_string(in_.line()) + " " + std::string(why) + ".";
    return false;
}

std::optional<double> ClassParser::number(std::string_view what)
{
    // Asked before the read: a bad last item may leave the reader at the end too, and the message
    // would then blame a short file.
    const bool ended = in_.atEnd();
    auto item = in_.readUntyped();
    // NaN has to stop here, because both range comparisons in whole would be false for it and let
    // it through to the cast.
    if (!item || !item->isNumber || !std::isfinite(item->number)) {
        fail(what, ended ? "is missing: the file ends early" : "is not a number");
        return std::nullopt;
    }
    return item->number;
}

std::optional<int> ClassParser::whole(std::string_view what, double lo, double hi)
{
    auto value = number(what);
    if (!value) return std::nullopt;
    // Rounding comes before the range test. For a face (1 to 30), 30.5 becomes 30 and passes,
    // while 0.5 becomes 0 and is refused. Testing the double also keeps the cast to int from
    // overflowing.
    const double rounded = std::nearbyint(*value); // halves to the even neighbour
    if (rounded < lo || rounded > hi) {
        fail(what, "is out of range");
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

std::optional<float> ClassParser::real(std::string_view what)
{
    auto value = number(what);
    if (!value) return std::nullopt;
    // The limit lies just under the largest float, so the narrowing below stays finite.
    if (std::fabs(*value) > 3.4e38) {
        fail(what, "is out of range");
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

bool ClassParser::skip(std::string_view what)
{
    // The separator's content is not checked. In a file without one, the next value is swallowed
    // here and all later items shift by one place.
    if (in_.atEnd() || !in_.readUntyped()) return fail(what, "is missing: the file ends early");
    return true;
}

// Items are color, vertex count, then x and y pairs: 5 3 0 0 4 0 4 2 gives color 5 and the
// triangle (0,0), (4,0), (4,2).
bool ClassParser::polygon(ShapePoly& poly, std::string_view what)
{
    auto color = whole(what, -2147483648.0, 2147483647.0);
    if (!color) return false;
    // Vertices are appended as they are read, so a huge count in a short file allocates nothing.
    auto count = whole(what, 1, 32767);
    if (!count) return false;
    poly.Color = *color;
    poly.Vtxs.clear();
    for (int i = 0; i < *count; ++i) {
        auto x = real(what);
        if (!x) return false;
        auto y = real(what);
        if (!y) return false;
        poly.Vtxs.push_back({*x, *y});
    }
    return true;
}

bool ClassParser::header(ClassHeader& header)
{
    std::optional<std::string> name;
    // Items starting with a semicolon are passed over, but only ahead of the name. An empty item
    // ends the loop and is taken as the name.
    do {
        if (in_.atEnd()) return fail("The class name", "is missing: the file ends early");
        name = in_.readText();
        if (!name) return fail("The class name", "cannot be read");
    } while (!name->empty() && name->front() == ';');
    header.ClassName = std::move(*name);

    auto count = whole("The number of car polygons", 1, 32767);
    if (!count) return false;
    header.CarShape.clear();
    for (int i = 0; i < *count; ++i) {
        ShapePoly poly;
        if (!polygon(poly, "A car polygon")) return false;
        header.CarShape.push_back(std::move(poly));
    }
    return true;
}

// All faces come first, then all speeds, so the same index in both lists belongs together. Values
// are appended, which requires an empty die from the caller.
bool ClassParser::gear(int g, GearDice& die)
{
    const std::string what = "A face of gear " + std::to_string(g);
    for (int k = 0; k < GearFaceCount[g]; ++k) {
        auto face = whole(what, MinFace, MaxFace);
        if (!face) return false;
        die.Faces.push_back(*face);
    }
    const std::string speed = "A speed of gear " + std::to_string(g);
    for (int k = 0; k < GearFaceCount[g]; ++k) {
        auto value = real(speed);
        if (!value) return false;
        die.Speeds.push_back(*value);
    }
    return true;
}

bool ClassParser::wear(Car& t)
{
    // This list is the order in the file. All six fields share one range, so a changed order would
    // load wrong values without any error.
    for (int* field : {&t.Tires, &t.Brakes, &t.Fuel, &t.Body, &t.Engine, &t.RoadHold}) {
        auto value = whole("A wear point", -32768, 32767);
        if (!value) return false;
        *field = *value;
    }
    return true;
}

bool ClassParser::rest(RaceClass& cls)
{
    if (!skip("The separator before the hazard shapes")) return false;
    // No count is read here: the file must supply one polygon for each element HazardShape already
    // has.
    for (auto& poly : cls.HazardShape)
        if (!polygon(poly, "A hazard polygon")) return false;
    if (!skip("The separator before the gears")) return false;
    auto gears = whole("The number of gears", 1, MaxGears);
    if (!gears) return false;
    cls.NumGears = *gears;
    // One extra entry lets gear numbers index directly: 6 gears make 7 entries, with entry 0 left
    // empty.
    cls.GearDice.assign(cls.NumGears + 1, GearDice{});
    for (int g = 1; g <= cls.NumGears; ++g)
        if (!gear(g, cls.GearDice[g])) return false;
    if (!skip("The separator before the wear points")) return false;
    // Entries are indexed by the race's number of laps, and each length up to MaxLaps must be
    // present, whatever length is raced.
    for (int laps = 1; laps <= MaxLaps; ++laps)
        if (!wear(cls.ClassCar[laps])) return false;
    for (int g = 1; g <= cls.NumGears; ++g) cls.GearToolTip[g] = gearToolTip(g, cls.GearDice[g]);
    return true;
}

ClassFileResult damaged(std::string problem)
{
    ClassFileResult result;
    result.status = ClassFileStatus::Damaged;
    result.problem = std::move(problem);
    return result;
}

} // namespace

ClassFileResult ClassFileReader::parse(ItemReader& items)
{
    ClassParser parser(items);
    ClassHeader header;
    RaceClass cls;
    if (!parser.header(header) || !parser.rest(cls)) return damaged(parser.problem());
    // The name and car shape were read into the separate header, so rest leaves them unset and
    // they are joined to the class here.
    cls.ClassName = std::move(header.ClassName);
    cls.CarShape = std::move(header.CarShape);
    ClassFileResult result;
    result.status = ClassFileStatus::Loaded;
    result.raceClass = std::move(cls);
    return result;
}

ClassFileResult ClassFileReader::readFile(const std::filesystem::path& path)
{
    auto bytes = readFileBytes(path);
    // A file whose bytes cannot be read is reported as Missing, not Damaged, which in
    // LoadClassFile leads to the fatal hook.
    if (!bytes) return ClassFileResult{};
    ItemReader items(std::move(*bytes));
    return parse(items);
}

// Damage after the car shape goes unnoticed here, so a class can yield a header and still be
// refused by parse.
std::optional<ClassHeader> ClassFileReader::parseHeader(ItemReader& items)
{
    ClassParser parser(items);
    ClassHeader header;
    if (!parser.header(header)) return std::nullopt;
    return header;
}

std::optional<ClassHeader> ClassFileReader::readHeaderAndShape(const std::filesystem::path& path)
{
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    ItemReader items(std::move(*bytes));
    return parseHeader(items);
}

} // namespace tvo
