/*
 * Turns a model into the text of a track file, in the order in which TrackFileParser reads it
 * back. writeTrackFile sends every line through one TextFileWriter, which also repairs the names
 * and other texts. textTrackFileCannotCarry finds texts that would still be misread after that
 * repair; writeTrackFile does not call it, so a caller has to ask it before saving.
 */
#include "track/TrackFileWriter.h"

#include "track/ItemReader.h"
#include "track/NumberFormat.h"
#include "track/TextFileWriter.h"

#include "tvo/BuildVersion.h"

#include <algorithm>

namespace tvo {
namespace {

// Each line begins with ';' because the parser skips such texts before the track name; a line
// without it would be read as the name. None holds a comma, which would split the line into two
// items.
constexpr const char* CommentBlock[] = {
    ";Torvalo Track file - Format 2.0",
    ";Following is the structure of the file:",
    ";Track Name",
    ";Track Description",
    ";Track Location",
    ";Track Version",
    ";Track Build Date",
    ";Track Build Time",
    ";Track Author Name",
    ";Track Designer Version",
    ";Weather Info",
    ";     Rainy (Max)",
    ";     Changeable (Max)",
    ";Start Positions",
    ";     Location (20 entries)",
    ";Lane Position (string)",
    ";     Space(x).Center X coord",
    ";     Space(x).Center Y coord",
    ";     Space(x).Rotation",
    ";     Space(x).Scale (Length)",
    ";     Space(x).Symbol",
    ";     Space(x).Lane Position",
    ";     Space(x).Nxt(0-1) (Left/Right)",
    ";     Space(x).Adj(0-3)",
    ";     Space(x).Segment",
    ";     Space(x).Gap-Part",
    ";Corners",
    ";     Name",
    ";     Stops",
    ";     Long",
    ";     Short",
    ";     Vtx(0).X",
    ";     Vtx(0).Y",
    ";DrawArea Backcolor",
    ";Background Polygons",
    ";     Detail",
    ";     Color(0-1) (Fillcolor-Outline)",
    ";     NumVtx",
    ";          Vtxs()...",
    ";",
};
static_assert(std::size(CommentBlock) == 40);

// The ten lines match the items array of TrackFileParser::header one for one, so the order can
// only be changed in both places together.
void writeHeader(TextFileWriter& w, const TrackHeader& h, const SaveStamp& stamp, const std::string& version)
{
    w.writeQuotedLine(h.TrackName);
    w.writeQuotedLine(h.Description);
    w.writeQuotedLine(h.TrackLocation);
    w.writeTextLine(h.Version);
    w.writeTextLine(stamp.date);
    w.writeTextLine(stamp.time);
    w.writeQuotedLine(h.Author);
    w.writeTextLine(version);
    w.writeTextLine(h.RainyMax);
    w.writeTextLine(h.ChangeableMax);
}

// The fields stand in the order TrackFileParser::space reads them. X has to come first, as a
// leading number is what tells a space from a lane name. Vtx[1] to Vtx[4] are left out because the
// parser computes them again.
ZoneLine spaceLine(const Space& s)
{
    ZoneLine line;
    line.real(s.Vtx[0].X).real(s.Vtx[0].Y).wholeAsText(s.Rotation);
    line.real(s.Scale).whole(s.Symbol).real(s.LanePosition);
    for (int code : s.Nxt) line.whole(code);
    for (int code : s.Adj) line.whole(code);
    line.whole(s.Segment).whole(s.GapPart);
    return line;
}

void writeCorners(TextFileWriter& w, const std::vector<Corner>& corners)
{
    // Ends the lane list on reading, so it is written even when there are no corners.
    w.writeLine("Corners");
    for (const Corner& c : corners) {
        w.writeQuotedLine(c.Name);
        ZoneLine line;
        line.whole(c.Stops).whole(c.Long).whole(c.Short).real(c.Vtx[0].X).real(c.Vtx[0].Y);
        w.writeLine(line.text());
    }
}

void writePolygons(TextFileWriter& w, const std::vector<BackgroundPolygon>& polygons)
{
    w.writeLine("Background Polygons");
    for (const BackgroundPolygon& p : polygons) {
        if (p.Vtxs.empty()) continue;   // a count of -1 could not be read back
        ZoneLine head;
        // The last value is the index of the last vertex: a polygon with four vertices writes 3.
        head.whole(p.Detail).whole(p.Color[1]).whole(p.Color[0]).whole(static_cast<long long>(p.Vtxs.size()) - 1);
        w.writeLine(head.text());
        for (const PolyPoint& v : p.Vtxs)
            w.writeLine(ZoneLine().wholeAsText(v.X).wholeAsText(v.Y).text());
    }
}

// The text between the quotes of a repaired quoted item.
std::string quotedContent(const std::string& utf8)
{
    // The checks look at the text as the file will hold it: a line feed followed by ";x" counts as
    // beginning with ';'. The item has at least its two quotes, so an empty name gives an empty
    // text here.
    const std::string item = TextFileWriter::quotedItem(utf8);
    return item.substr(1, item.size() - 2);
}

std::optional<std::string> laneNameProblem(const std::string& name)
{
    const std::string item = TextFileWriter::unquotedItem(name);
    // In an empty item nothing is found, and min turns npos into the size 0, a valid start for
    // substr.
    const std::size_t start = std::min(item.find_first_not_of(" \t"), item.size());
    const std::string_view text = std::string_view(item).substr(start);
    if (text == "Corners") return "it would end the list of lanes";
    // Only the part up to the first blank is tested, so for "12 inner" the word "12" decides;
    // without a blank the whole name is tested.
    if (formsNumber(text.substr(0, text.find_first_of(" \t")))) return "it would be read as a space";
    return std::nullopt;
}

std::string cannotCarry(const char* what, const std::string& text, const std::string& why)
{
    return std::string("The ") + what + " \"" + text + "\" cannot be saved in a track file: " + why + ".";
}

} // namespace

std::optional<std::string> textTrackFileCannotCarry(const TrackModel& model)
{
    // The ';' test is made for the track name alone, since the parser stops skipping comments once
    // it has that name.
    if (quotedContent(model.Header.TrackName).starts_with(';'))
        return cannotCarry("track name", model.Header.TrackName, "a name beginning with \";\" is read as a comment");
    for (const Lane& lane : model.Lanes)
        if (const auto why = laneNameProblem(lane.Name)) return cannotCarry("lane name", lane.Name, *why);
    for (const Corner& corner : model.Corners)
        if (quotedContent(corner.Name) == "Backcolor")
            return cannotCarry("corner name", corner.Name, "it would end the list of corners");
    return std::nullopt;
}

SaveStamp SaveStamp::at(std::time_t when)
{
    std::tm local{};
    // Fills the local buffer, not the static one that localtime shares between callers.
    localtime_r(&when, &local);
    char date[32];
    char time[32];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    return {date, time};
}

std::string designerVersionText()
{
    return std::to_string(build::DesignerMajor) + "." + std::to_string(build::DesignerMinor) + "."
         + std::to_string(build::DesignerRevision);
}

std::string writeTrackFile(const TrackModel& model, const SaveStamp& stamp, const std::string& designerVersion)
{
    TextFileWriter w;
    std::size_t spaces = 0;
    for (const Lane& lane : model.Lanes) spaces += lane.Spaces.size();
    // An estimate that saves reallocations: 1000 spaces and no polygons reserve 4096 + 190000 =
    // 194096 bytes. Longer output still fits, as the string grows.
    w.reserve(4096 + 190 * spaces + 40 * model.BackgroundPolygons.size());
    for (const char* line : CommentBlock) w.writeLine(line);
    writeHeader(w, model.Header, stamp, designerVersion);
    w.writeLine("Start Positions");
    // Element 0 is not part of the file; the parser also fills only 1 to 20.
    for (int i = 1; i <= 20; ++i) w.writeLine(formatWhole(model.StartPositions[static_cast<std::size_t>(i)]));
    for (const Lane& lane : model.Lanes) {
        w.writeTextLine(lane.Name);
        for (const Space& s : lane.Spaces) w.writeLine(spaceLine(s).text());
    }
    writeCorners(w, model.Corners);
    w.writeLine("Backcolor");
    w.writeLine(formatWhole(model.TrackBackColor));
    writePolygons(w, model.BackgroundPolygons);
    return w.takeBytes();
}

} // namespace tvo
