#include "track/TrackFileWriter.h"

#include "track/NumberFormat.h"
#include "track/TextFileWriter.h"

#include "tvo/BuildVersion.h"

namespace tvo {
namespace {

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
        head.whole(p.Detail).whole(p.Color[1]).whole(p.Color[0]).whole(static_cast<long long>(p.Vtxs.size()) - 1);
        w.writeLine(head.text());
        for (const PolyPoint& v : p.Vtxs)
            w.writeLine(ZoneLine().wholeAsText(v.X).wholeAsText(v.Y).text());
    }
}

} // namespace

SaveStamp SaveStamp::at(std::time_t when)
{
    std::tm local{};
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
    w.reserve(4096 + 190 * spaces + 40 * model.BackgroundPolygons.size());
    for (const char* line : CommentBlock) w.writeLine(line);
    writeHeader(w, model.Header, stamp, designerVersion);
    w.writeLine("Start Positions");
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
