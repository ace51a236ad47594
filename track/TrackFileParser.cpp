/*
 * Reads the bytes of a track file into a model, section by section in file order. The section
 * methods pull items from one shared ItemReader, store them straight in the model and then call
 * the matching hook. A bad or missing item, a broken limit or a hook returning false is thrown as
 * ItemError or Stop, and parseBytes turns it into a result, with section_ telling where it
 * happened.
 */
#include "track/TrackFileParser.h"

#include "track/LocationCode.h"
#include "track/SpaceVertices.h"

#include <cmath>

namespace tvo {
namespace {

constexpr int MaxLanes = 6;             // every per-lane array of a race holds six
constexpr int MaxSpacesPerLane = 1000;  // location codes name spaces 0 to 999

const char* describe(ItemError e)
{
    switch (e) {
    case ItemError::PastEnd: return "the file ends too early";
    case ItemError::Overflow: return "a number is too large";
    case ItemError::NotANumber: return "text where a number belongs";
    case ItemError::None: break;
    }
    return "unreadable item";
}

} // namespace

// Without hooks from the caller, hooks_ points to the member none_, whose hooks all return true,
// so the section methods can call it without a null check. The model and any hooks passed in must
// outlive the parser.
TrackFileParser::TrackFileParser(TrackModel& model, TrackParseHooks* hooks, BackColorItem backColor)
    : model_(model), hooks_(hooks ? hooks : &none_), backColor_(backColor)
{
}

void TrackFileParser::emptyLists()
{
    model_.Lanes.clear();
    model_.Corners.clear();
    model_.BackgroundPolygons.clear();
}

TrackParseResult TrackFileParser::parseFile(const std::filesystem::path& path)
{
    // Emptied before the file is opened, so even OpenFailed leaves no lanes, corners or polygons
    // of an earlier track behind.
    emptyLists();
    std::string why;
    std::optional<std::string> bytes = readFileBytes(path, &why);
    if (!bytes) return {TrackParseResult::Status::OpenFailed, TrackSection::Header, 0, why};
    return parseBytes(std::move(*bytes));
}

// Reads items with the reader's rules; any failure ends the parse through Stop.
namespace {
// Unwraps a read or throws the reader's error, so that the section methods can read items in a row
// without testing each one.
struct Need {
    ItemReader& r;
    template <class T> T operator()(std::optional<T> v) const
    {
        if (!v) throw ItemError{r.lastError()};
        return std::move(*v);
    }
};
} // namespace

TrackParseResult TrackFileParser::parseBytes(std::string cp1252Bytes)
{
    emptyLists();
    // Declared outside the try block so that the handlers can still ask it for the line.
    ItemReader r(std::move(cp1252Bytes));
    section_ = TrackSection::Header;
    try {
        header(r);
        startPositions(r);
        lanes(r);
        corners(r);
        background(r);
    } catch (ItemError e) {
        return {TrackParseResult::Status::Stopped, section_, r.line(), describe(e)};
    } catch (const Stop& s) {
        return {TrackParseResult::Status::Stopped, section_, r.line(), s.reason, s.limit};
    }
    return {TrackParseResult::Status::Complete, TrackSection::Done, r.line(), {}};
}

void TrackFileParser::hook(bool keepGoing)
{
    if (!keepGoing) throw Stop{"stopped by the reader"};
}

void TrackFileParser::header(ItemReader& r)
{
    const Need need{r};
    // Texts beginning with ';' are skipped only here, before the track name. The first other text
    // is already header item 0, which is why the loop below reads nothing new for i = 0.
    std::string text = need(r.readText());
    while (!text.empty() && text[0] == ';') text = need(r.readText());
    TrackHeader& h = model_.Header;
    std::string* items[] = {&h.TrackName, &h.Description, &h.TrackLocation, &h.Version, &h.BuildDate,
                            &h.BuildTime, &h.Author, &h.DesignerVersion, &h.RainyMax, &h.ChangeableMax};
    for (int i = 0; i < 10; ++i) {
        if (i > 0) text = need(r.readText());
        *items[i] = text;
        hook(hooks_->onHeaderItem(i, text));
    }
}

void TrackFileParser::startPositions(ItemReader& r)
{
    const Need need{r};
    section_ = TrackSection::StartPositions;
    // The label before the grid is dropped, whatever its text.
    need(r.readText());
    for (int i = 1; i <= 20; ++i) {
        model_.StartPositions[static_cast<std::size_t>(i)] = need(r.readInt16());
        hook(hooks_->onStartPosition(i, model_.StartPositions[static_cast<std::size_t>(i)]));
    }
}

void TrackFileParser::lanes(ItemReader& r)
{
    const Need need{r};
    section_ = TrackSection::Lanes;
    while (!r.atEnd()) {
        // The type of the item tells the records apart: a number is the X of a space in the
        // current lane, a text opens a new lane. The word that ends the list is consumed here, so
        // corners starts at the first corner name.
        const Item item = need(r.readUntyped());
        if (!item.isNumber && item.text == "Corners") break;
        if (item.isNumber) {
            space(r, item);
            continue;
        }
        // Tested before the push, so a seventh name leaves the six lanes as they are.
        if (static_cast<int>(model_.Lanes.size()) >= MaxLanes)
            throw Stop{"more than six lanes", TrackParseResult::Limit::Lanes};
        model_.Lanes.push_back(Lane{item.text, {}});
        hook(hooks_->onLane(static_cast<int>(model_.Lanes.size()) - 1, model_.Lanes.back()));
    }
    hook(hooks_->onLanesEnd());
}

void TrackFileParser::space(ItemReader& r, const Item& first)
{
    const Need need{r};
    if (model_.Lanes.empty()) throw Stop{"a space before the first lane name"};
    const int lane = static_cast<int>(model_.Lanes.size()) - 1;
    std::vector<Space>& spaces = model_.Lanes.back().Spaces;
    const int index = static_cast<int>(spaces.size());
    if (index >= MaxSpacesPerLane) throw Stop{"more than 1000 spaces in a lane", TrackParseResult::Limit::Spaces};
    // This number came from an untyped read as a double, so the float range has to be checked
    // here; the cast below is undefined beyond it.
    if (std::fabs(first.number) > 3.4028234663852886e38) throw ItemError::Overflow;

    // The record joins the lane before its other fields are read. If one of them fails, the space
    // stays without computed corners and its hook is not called.
    Space& s = spaces.emplace_back();
    s.Vtx[0].X = static_cast<float>(first.number);
    s.Vtx[0].Y = need(r.readSingle());
    s.Rotation = need(r.readInt16());
    s.Scale = need(r.readSingle());
    s.Symbol = need(r.readInt16());
    s.LanePosition = need(r.readSingle());
    // The codes are stored unchecked, since they may name spaces that have not been read yet.
    for (int& code : s.Nxt) code = need(r.readInt16());
    for (int& code : s.Adj) code = need(r.readInt16());
    s.Segment = need(r.readInt16());
    s.GapPart = need(r.readInt16());
    calcSpaceVertices(s);
    hook(hooks_->onSpace(lane, index, s));
}

void TrackFileParser::corners(ItemReader& r)
{
    const Need need{r};
    section_ = TrackSection::Corners;
    while (!r.atEnd()) {
        // The record is added first and taken out again when its name proves to be the end mark.
        Corner& c = model_.Corners.emplace_back();
        c.Name = need(r.readText());
        if (c.Name == "Backcolor") {
            model_.Corners.pop_back();
            break;
        }
        c.Stops = need(r.readInt16());
        c.Long = need(r.readInt16());
        c.Short = need(r.readInt16());
        c.Vtx[0].X = need(r.readSingle());
        c.Vtx[0].Y = need(r.readSingle());
        calcCornerFlagPoints(c);
        hook(hooks_->onCorner(static_cast<int>(model_.Corners.size()) - 1, c));
    }
    hook(hooks_->onCornersEnd());
}

void TrackFileParser::background(ItemReader& r)
{
    const Need need{r};
    section_ = TrackSection::BackColor;
    if (backColor_ == BackColorItem::Whole) {
        model_.TrackBackColor = need(r.readInt32());
    } else {
        const Item color = need(r.readUntyped());
        if (!color.isNumber) throw ItemError::NotANumber;
        // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5
        // becomes 4. The negated range test also catches NaN, so the cast is defined.
        const double rounded = std::nearbyint(color.number);
        if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw ItemError::Overflow;
        model_.TrackBackColor = static_cast<int>(rounded);
    }
    hook(hooks_->onBackColor(model_.TrackBackColor));

    section_ = TrackSection::Polygons;
    need(r.readUntyped());
    while (!r.atEnd()) polygon(r);
}

void TrackFileParser::polygon(ItemReader& r)
{
    const Need need{r};
    BackgroundPolygon& p = model_.BackgroundPolygons.emplace_back();
    p.Detail = need(r.readInt16());
    // Color[1] comes before Color[0] in the file, in the order writePolygons uses.
    p.Color[1] = need(r.readInt32());
    p.Color[0] = need(r.readInt32());
    const Item count = need(r.readUntyped());
    // The item is the index of the last vertex, not their number: 3 means four vertices. Text
    // becomes -1, and the negated test below rejects NaN as well; either way the polygon is
    // removed before the stop.
    const double last = count.isNumber ? std::nearbyint(count.number) : -1.0;
    if (!(last >= 0)) {
        model_.BackgroundPolygons.pop_back();
        throw Stop{count.isNumber ? "impossible vertex count" : "text where the vertex count belongs"};
    }
    // Each vertex takes at least two bytes per number. A count the rest of the file can
    // hold is allocated at once (vertices not reached stay zero); a larger one is never
    // allocated: the polygon keeps the vertices actually read when the file runs out.
    if (last <= static_cast<double>(r.remainingBytes()) / 4.0) {
        // With 400 bytes left, a last index of 100 still comes here and allocates 101 vertices;
        // 101 takes the growing loop below.
        p.Vtxs.resize(static_cast<std::size_t>(last) + 1);
        for (PolyPoint& v : p.Vtxs) {
            v.X = need(r.readInt32());
            v.Y = need(r.readInt32());
        }
    } else {
        // The counter is a double because the last index may exceed the integer types. X is read
        // before the push, so a failing X adds no vertex, while a failing Y leaves one with Y
        // zero.
        for (double k = 0; k <= last; ++k) {
            const int x = need(r.readInt32());
            p.Vtxs.push_back({x, 0});
            p.Vtxs.back().Y = need(r.readInt32());
        }
    }
    hook(hooks_->onPolygon(static_cast<int>(model_.BackgroundPolygons.size()) - 1, p));
}

} // namespace tvo
