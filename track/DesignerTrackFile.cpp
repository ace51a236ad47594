#include "track/DesignerTrackFile.h"

#include "track/LaneOrder.h"

namespace tvo {
namespace {

// The designer's own per-item work: every corner read makes the first corner current.
class DesignerReadHooks : public TrackParseHooks {
public:
    explicit DesignerReadHooks(DesignerTrackEffects& effects) : effects_(effects) {}
    bool onCorner(int, Corner&) override
    {
        effects_.setCurrCorner(0);
        return true;
    }

private:
    DesignerTrackEffects& effects_;
};

void finish(const std::string& fileName, DesignerTrackEffects& effects)
{
    effects.LoadRecentTracks();
    effects.setCaption(designerCaption(fileName));
}

} // namespace

std::string designerCaption(const std::string& fileName)
{
    std::string caption = "Torvalo Track Designer";
    if (fileName.empty()) return caption;
    // Names may come with either kind of separator; the caption shows the last part.
    const auto cut = fileName.find_last_of("/\\");
    return caption + " - " + (cut == std::string::npos ? fileName : fileName.substr(cut + 1));
}

TrackParseResult LoadTrackFile(TrackModel& model, const std::filesystem::path& path, const std::string& fileName,
                               DesignerTrackEffects& effects)
{
    DesignerReadHooks hooks(effects);
    const TrackParseResult result = TrackFileParser(model, &hooks).parseFile(path);
    effects.trackInfoChanged();
    finish(fileName, effects);
    effects.InitEditor();
    return result;
}

TrackSaveResult SaveTrackFile(TrackModel& model, const std::filesystem::path& path, const std::string& fileName,
                              const SaveStamp& stamp, DesignerTrackEffects& effects,
                              const std::string& designerVersion)
{
    TrackSaveResult result;
    // A text the file cannot carry is named and nothing is written or reordered.
    if (const auto problem = textTrackFileCannotCarry(model)) {
        result.file = SaveResult::failure(*problem);
        return result;
    }
    result.newLaneIndex = NormalizeLaneOrder(model);
    result.file = writeFileAtomically(path, writeTrackFile(model, stamp, designerVersion));
    if (!result.file) return result;
    model.Header.BuildDate = stamp.date;
    model.Header.BuildTime = stamp.time;
    model.Header.DesignerVersion = designerVersion;
    effects.trackInfoChanged();
    finish(fileName, effects);
    return result;
}

} // namespace tvo
