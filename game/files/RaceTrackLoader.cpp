/*
 * Turns a track file into a raceable track plus the texts and scroll ranges that show it. The
 * shared parser calls the hooks as it reads, and they note the pit and garage lanes, start
 * positions, extents and totals. The steps after parsing refuse unraceable tracks, shift lanes for
 * the finish rule, set the scroll ranges and join the pit lane, ending at the first failure. The
 * outcome travels in the returned load; only loading by path turns a missing or refused file into
 * a message box. A separate scan counts start positions without building a track.
 */
#include "game/files/RaceTrackLoader.h"

#include "game/files/ColorShade.h"
#include "game/files/FatalErrorHook.h"
#include "game/files/RaceState.h"
#include "game/files/TrackJoins.h"
#include "platform/MessageBox.h"
#include "platform/Units.h"
#include "track/ItemReader.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

namespace tvo {

std::string trackFileMissingText(const std::string& track)
{
    return "The track file used to create this game:\r\n" + track +
           "\r\nwas not found on your system. Please check your installation.";
}

std::string trackFileRefusedText(const std::string& track, const std::string& problem)
{
    return "The track file used to create this game:\r\n" + track + "\r\ncannot be raced on: " + problem + ".";
}

namespace {

constexpr int White = 0xFFFFFF;
constexpr int Black = 0x000000;

// The number in the last two characters of a label: leading blanks skipped, then digits as
// far as they go.
int lastTwoDigits(const std::string& label)
{
    std::string tail = label.size() > 2 ? label.substr(label.size() - 2) : label;
    std::size_t i = 0;
    while (i < tail.size() && tail[i] == ' ') ++i;
    int value = 0;
    for (; i < tail.size() && std::isdigit(static_cast<unsigned char>(tail[i])); ++i) value = value * 10 + (tail[i] - '0');
    return value;
}

// The game's own work on each item of the shared parse.
class RaceTrackHooks : public TrackParseHooks {
public:
    RaceTrackHooks(RaceState& race, RaceTrackLoad& load) : race_(race), load_(load) {}

    bool onHeaderItem(int index, const std::string& text) override
    {
        auto& d = load_.display;
        switch (index) {
        case 0: d.TrackInfoTxt[0] = text; break;
        case 1: d.TrackInfoTxt[3] = text; break;
        case 2: d.TrackInfoTxt[4] = text; break;
        case 3:
            race_.Game.TrackVersion = text;
            d.TrackInfoTxt[1] = text;
            break;
        case 4: d.TrackInfo[0] = text; break;
        case 5: d.TrackInfo[1] = text; break;
        case 6: d.TrackInfoTxt[2] = text; break;
        case 7: d.TrackInfo[2] = text; break;
        case 8: d.WeatherLbl[0] = "1 - " + text; break;
        // Items 8 and 9 hold the upper ends of the first two weather ranges, and each next range
        // starts one above the last. With "6" and "12" the labels become "1 - 6", "7 - 12" and "13
        // - 20". Item 9 reads the label written by item 8, so item 8 must come first.
        case 9:
            d.WeatherLbl[1] = std::to_string(lastTwoDigits(*d.WeatherLbl[0]) + 1) + " - " + text;
            d.WeatherLbl[2] = std::to_string(lastTwoDigits(*d.WeatherLbl[1]) + 1) + " - 20";
            break;
        default: break;
        }
        return true;
    }

    // Names must match exactly, including case. If two lanes share a name, the later one wins.
    bool onLane(int lane, const Lane& record) override
    {
        if (record.Name == "Pit") race_.PitLane = lane;
        if (record.Name == "Garages") race_.GarageLane = lane;
        return true;
    }

    bool onSpace(int lane, int space, Space& s) override
    {
        // The symbol of a grid space is itself the index into the start positions, so two spaces
        // with the same symbol leave the later one's code there.
        if (SpaceSymbol::isGridPosition(s.Symbol))
            race_.Track.StartPositions[static_cast<std::size_t>(s.Symbol)] = makeCode(lane, space);
        // Only the first vertex of a space is measured, so the extents can fall short of its other
        // corners.
        TrackExtents& e = load_.extents;
        e.MinX = std::min(e.MinX, s.Vtx[0].X);
        e.MinY = std::min(e.MinY, s.Vtx[0].Y);
        e.MaxX = std::max(e.MaxX, s.Vtx[0].X);
        e.MaxY = std::max(e.MaxY, s.Vtx[0].Y);
        // Runs of plain spaces count across lane ends; the run still open at the end is not counted.
        if (s.Symbol == SpaceSymbol::Regular) {
            ++run_;
        } else {
            // A run is compared only when another symbol ends it: three plain spaces, a corner,
            // two plain spaces and a corner give 3.
            load_.longestStraight = std::max(load_.longestStraight, run_);
            run_ = 0;
        }
        return true;
    }

    bool onLanesEnd() override
    {
        // The label can be written only here, after the last lane, because a run may continue from
        // one lane into the next.
        load_.display.LongestStrightLbl = std::to_string(load_.longestStraight);
        return true;
    }

    bool onCorner(int, Corner& corner) override
    {
        ++load_.numCorners;
        load_.totalStops += corner.Stops;
        return true;
    }

    bool onCornersEnd() override
    {
        load_.display.NumCornersLbl = std::to_string(load_.numCorners);
        load_.display.TotalStopsLbl = std::to_string(load_.totalStops);
        return true;
    }

    bool onBackColor(int color) override
    {
        load_.display.BackColor = color;
        load_.display.FrameForeColor = isLightColor(color) ? Black : White;
        return true;
    }

private:
    RaceState& race_;
    RaceTrackLoad& load_;
    int run_ = 0;
};

// Tested on the double before it is cast to int, since casting a value outside int's range is
// undefined. NaN fails both comparisons and so does not fit.
bool fits16(double v) { return v >= -32768.0 && v <= 32767.0; }

// A scroll bar's range from the extents on its axis; nothing when a value leaves the bar's
// 16-bit range. The middle is taken from the whole sum.
std::optional<ScrollRange> scrollRange(float lo, float hi)
{
    const double min = roundHalfEven(lo);
    const double max = roundHalfEven(hi);
    if (!fits16(min) || !fits16(max)) return std::nullopt;
    ScrollRange r;
    r.Min = static_cast<int>(min);
    r.Max = static_cast<int>(max);
    // Both ends fit 16 bits, so their sum cannot overflow an int. For -100 and 301 the middle is
    // 100.5, which rounds half to even to 100, and the large change is 401 / 10, rounded to 40.
    r.Value = static_cast<int>(roundHalfEven((r.Min + r.Max) / 2.0));
    r.LargeChange = static_cast<int>(roundHalfEven((std::abs(r.Max) + std::abs(r.Min)) / 10.0));
    return r;
}

// Why a fully or partly read track cannot be raced on, or nothing.
std::optional<std::string> refusal(const RaceState& race, const TrackParseResult& parse)
{
    // The parser's limits are tested before the lane names, because a read cut off by a limit may
    // not have reached the pit or garage lane and would be given the wrong reason.
    if (parse.limit == TrackParseResult::Limit::Lanes) return "it has more than six lanes";
    if (parse.limit == TrackParseResult::Limit::Spaces) return "a lane has more than 1000 spaces";
    if (race.PitLane < 0) return "it has no lane named \"Pit\"";
    if (race.GarageLane < 0) return "it has no lane named \"Garages\"";
    // A racing lane may be its name line alone; only the shift of "Entire Car" stops there.
    if (race.Rules.value(RuleKey::FinishNose) != FinishEntireCarValue) return std::nullopt;
    for (const Lane& lane : race.Track.Lanes)
        if (isRacingLane(lane) && lane.Spaces.empty()) return "the lane \"" + lane.Name + "\" has no spaces";
    return std::nullopt;
}

void stop(RaceTrackLoad& load, RaceTrackLoad::Status status, std::string problem)
{
    load.status = status;
    load.problem = std::move(problem);
}

// The steps after the file is read: refusal, finish setting, scroll ranges, pit joins; the
// first that fails ends the load.
void finishLoad(RaceState& race, RaceTrackLoad& load)
{
    // Refusal is tested before completeness, so a file that breaks off before its pit lane counts
    // as refused, which shows a message when loading by path, and not as stopped, which shows
    // none.
    if (auto why = refusal(race, load.parse)) return stop(load, RaceTrackLoad::Status::Refused, *why);
    if (!load.parse.complete()) return stop(load, RaceTrackLoad::Status::Stopped, load.parse.reason);
    // The shift changes the track model and runs only under the "Entire Car" setting; with any
    // other value the lanes stay as read.
    if (race.Rules.value(RuleKey::FinishNose) == FinishEntireCarValue && !ShiftRacingLanes(race.Track, race.PitLane))
        return stop(load, RaceTrackLoad::Status::Stopped, "a link names no lane of the track");
    const TrackExtents& e = load.extents;
    // The horizontal bar is set first; a range it cannot hold ends the load before the vertical one.
    const char* tooFar = "the track reaches too far from the origin";
    // The extents were gathered while parsing, so the lane shift above does not alter them.
    load.display.DrawAreaHScroll = scrollRange(e.MinX, e.MaxX);
    if (!load.display.DrawAreaHScroll) return stop(load, RaceTrackLoad::Status::Stopped, tooFar);
    load.display.DrawAreaVScroll = scrollRange(e.MinY, e.MaxY);
    if (!load.display.DrawAreaVScroll) return stop(load, RaceTrackLoad::Status::Stopped, tooFar);
    // Reaching this point without a failure leaves the status at its initial Loaded; a failed join
    // is the last thing that can change it.
    if (!JoinPitLaneEnds(race.Track, race.PitLane))
        stop(load, RaceTrackLoad::Status::Stopped, "the pit lane's ends are not linked to the track");
}

RaceTrackLoad readWith(RaceState& race, const std::function<TrackParseResult(TrackFileParser&)>& parse)
{
    RaceTrackLoad load;
    // Lane 0 is a valid lane, so -1 marks a name not found. Both must be set before parsing, as
    // the hooks overwrite them and the refusal test reads them.
    race.PitLane = -1;
    race.GarageLane = -1;
    RaceTrackHooks hooks(race, load);
    TrackFileParser parser(race.Track, &hooks, BackColorItem::Whole);
    load.parse = parse(parser);
    // An unopened file must return here; otherwise the refusal test would find no pit lane and
    // report a missing file as an unraceable track.
    if (load.parse.status == TrackParseResult::Status::OpenFailed) {
        load.status = RaceTrackLoad::Status::Missing;
        load.problem = load.parse.reason;
        return load;
    }
    finishLoad(race, load);
    return load;
}

} // namespace

RaceTrackLoader::RaceTrackLoader(MessageBoxPort& boxes, FatalErrorHook& fatal) : boxes_(boxes), fatal_(fatal) {}

RaceTrackLoad RaceTrackLoader::readRaceTrack(RaceState& race, std::string cp1252Bytes)
{
    // The bytes are moved out of the lambda's capture, which works because the parse function is
    // called just once.
    return readWith(race, [&](TrackFileParser& p) { return p.parseBytes(std::move(cp1252Bytes)); });
}

RaceTrackLoad RaceTrackLoader::LoadRaceTrack(RaceState& race, const std::filesystem::path& path)
{
    std::error_code ec;
    // The error code overload reports a failure as false instead of throwing. A folder or an
    // absent path therefore counts as missing, and the race is left untouched.
    const bool isFile = std::filesystem::is_regular_file(path, ec);
    RaceTrackLoad load = isFile ? readWith(race, [&](TrackFileParser& p) { return p.parseFile(path); }) : RaceTrackLoad{};
    if (!isFile) load.status = RaceTrackLoad::Status::Missing;
    switch (load.status) {
    case RaceTrackLoad::Status::Missing:
        // The message names the track stored in the game, not the path that was tried. It must be
        // shown before the fatal hook is called.
        boxes_.MsgBox(trackFileMissingText(race.Game.Track), vbOKOnly + vbCritical, TrackFileMissingTitle);
        fatal_.endAfterFatalError();
        break;
    case RaceTrackLoad::Status::Refused:
        boxes_.MsgBox(trackFileRefusedText(race.Game.Track, load.problem), vbOKOnly + vbCritical, TrackFileRefusedTitle);
        break;
    default: break;
    }
    return load;
}

// Skips items up to the text "Start Positions", then counts numbers until the first item that is
// not one. The numbers 3, -1 and 9 followed by a text give 2, since -1 marks an unused position.
// Without that heading the scan reaches the end and gives 0.
int ReadStartPositionCount(const std::filesystem::path& path)
{
    std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes) return 0;
    ItemReader r(std::move(*bytes));
    while (!r.atEnd()) {
        const std::optional<std::string> text = r.readText();
        if (text && *text == "Start Positions") break;
    }
    int count = 0;
    while (!r.atEnd()) {
        const std::optional<Item> item = r.readUntyped();
        if (!item || !item->isNumber) break;
        if (item->number != -1.0) ++count;
    }
    return count;
}

} // namespace tvo
