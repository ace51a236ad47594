#pragma once

#include "platform/AtomicFile.h"
#include "track/TrackFileParser.h"
#include "track/TrackFileWriter.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tvo {

// What the designer's window does around a track load or save; the window implements it.
class DesignerTrackEffects {
public:
    virtual ~DesignerTrackEffects() = default;
    // The reader read a corner: the editor's CurrCorner becomes `corner` (always 0).
    virtual void setCurrCorner(int /*corner*/) {}
    // model.Header changed; the Track Information dialog shows it again.
    virtual void trackInfoChanged() {}
    virtual void LoadRecentTracks() {}
    virtual void setCaption(const std::string& /*caption*/) {}
    // Puts the editor onto the loaded track (the track may be partial or empty).
    virtual void InitEditor() {}
};

// "Torvalo Track Designer", with " - " and the file's name when `fileName` is not empty.
std::string designerCaption(const std::string& fileName);

// The designer's reader: parses `path` into `model` (see TrackFileParser), then refreshes the
// recent tracks, sets the caption from `fileName` and hands over to the editor, also after a
// partial load or a file that cannot be opened. Returns where the reading ended.
TrackParseResult LoadTrackFile(TrackModel& model, const std::filesystem::path& path, const std::string& fileName,
                               DesignerTrackEffects& effects);

// Outcome of SaveTrackFile: the file's result, and the new index of every old lane when the
// lanes were put into their saved order (nothing when the normalisation stopped).
struct TrackSaveResult {
    SaveResult file;
    std::optional<std::vector<int>> newLaneIndex;
};

// The designer's writer: refuses a model with a text the file cannot carry (the failure
// names it, nothing is written), else NormalizeLaneOrder (the model keeps the new order),
// then writes the whole file atomically. Only on success the header takes the stamp and designer version and
// the recent tracks and caption are refreshed; a failure is returned for the caller to report.
TrackSaveResult SaveTrackFile(TrackModel& model, const std::filesystem::path& path, const std::string& fileName,
                              const SaveStamp& stamp, DesignerTrackEffects& effects,
                              const std::string& designerVersion = designerVersionText());

} // namespace tvo
