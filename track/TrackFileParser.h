#pragma once

#include "track/ItemReader.h"
#include "track/TrackModel.h"

#include <filesystem>
#include <string>

namespace tvo {

// The parts of a track file, in file order.
enum class TrackSection { Header, StartPositions, Lanes, Corners, BackColor, Polygons, Done };

// Where and why a parse ended. Complete: read to the end of the file. Stopped: a bad item,
// the end of the file too early or a hook ended it; what was read before stays in the model.
// OpenFailed: the file could not be read at all.
struct TrackParseResult {
    enum class Status { Complete, Stopped, OpenFailed };
    // The bound of the track that ended a parse, if one did.
    enum class Limit { None, Lanes, Spaces };
    Status status = Status::Complete;
    TrackSection section = TrackSection::Done;
    int line = 0;
    std::string reason;
    Limit limit = Limit::None;
    bool complete() const { return status == Status::Complete; }
};

// Per-item hooks of a track file parse, so that each program adds its own work to the one
// parser. Each is called after the record is in the model (a space with its corners, a corner
// with its flag points); returning false stops the parse there. Indexes are model indexes.
class TrackParseHooks {
public:
    virtual ~TrackParseHooks() = default;
    // Header item 0..9 in file order (name, description, location, version, date, time,
    // author, designer version, rainy maximum, changeable maximum), already in model.Header.
    virtual bool onHeaderItem(int /*index*/, const std::string& /*text*/) { return true; }
    // Grid position 1..20 read into StartPositions.
    virtual bool onStartPosition(int /*position*/, int /*code*/) { return true; }
    // A lane name line opened lane `lane`.
    virtual bool onLane(int /*lane*/, const Lane& /*lane*/) { return true; }
    virtual bool onSpace(int /*lane*/, int /*space*/, Space& /*space*/) { return true; }
    // "Corners" (or the end of the file) ended the lane list.
    virtual bool onLanesEnd() { return true; }
    virtual bool onCorner(int /*index*/, Corner& /*corner*/) { return true; }
    // "Backcolor" (or the end of the file) ended the corner list.
    virtual bool onCornersEnd() { return true; }
    virtual bool onBackColor(int /*color*/) { return true; }
    // A polygon with all its vertices.
    virtual bool onPolygon(int /*index*/, BackgroundPolygon& /*polygon*/) { return true; }
};

// How the back colour item is read: the designer takes an untyped item, so text there is a
// read error; the game reads a whole number, so text gives 0 like any other number item.
enum class BackColorItem { Untyped, Whole };

// Reads a track file into a model as it goes: lanes, corners and polygons are emptied first,
// the grid, back colour and header keep their values until the file overwrites them. Records
// being read when an error comes stay as far as they were read, their other fields zero.
// Untrusted input is bounded: a seventh lane (every per-lane array of a race holds six) and
// a 1,001st space of a lane (codes name spaces 0 to 999) end the parse, as does a negative or
// impossible vertex count (a polygon cut short keeps the vertices read).
class TrackFileParser {
public:
    explicit TrackFileParser(TrackModel& model, TrackParseHooks* hooks = nullptr,
                             BackColorItem backColor = BackColorItem::Untyped);

    TrackParseResult parseFile(const std::filesystem::path& path);
    TrackParseResult parseBytes(std::string cp1252Bytes);

private:
    struct Stop {
        std::string reason;
        TrackParseResult::Limit limit = TrackParseResult::Limit::None;
    };

    void emptyLists();
    void header(ItemReader& r);
    void startPositions(ItemReader& r);
    void lanes(ItemReader& r);
    void space(ItemReader& r, const Item& first);
    void corners(ItemReader& r);
    void background(ItemReader& r);
    void polygon(ItemReader& r);
    void hook(bool keepGoing);

    TrackModel& model_;
    TrackParseHooks* hooks_;
    TrackParseHooks none_;
    BackColorItem backColor_;
    TrackSection section_ = TrackSection::Header;
};

} // namespace tvo
