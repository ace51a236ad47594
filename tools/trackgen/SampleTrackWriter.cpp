/*
 * Builds a circuit, saves it through the designer's own save routine with effects that are not
 * used afterwards, and checks the resulting lane order.
 */
#include "tools/trackgen/SampleTrackWriter.h"

#include "tools/trackgen/TrackAssembler.h"
#include "track/DesignerTrackFile.h"

#include <numeric>
#include <stdexcept>

namespace tvo::trackgen {

std::filesystem::path writeSampleTrack(const CircuitPlan& plan, const std::filesystem::path& folder,
                                       const SaveStamp& stamp)
{
    TrackModel model = assembleTrack(plan);
    const std::filesystem::path path = folder / plan.fileName;
    DesignerTrackEffects quiet;
    const TrackSaveResult saved = SaveTrackFile(model, path, plan.fileName, stamp, quiet);
    if (!saved.file) throw std::runtime_error(path.string() + ": " + saved.file.error);
    std::vector<int> same(model.Lanes.size());
    std::iota(same.begin(), same.end(), 0);
    // An absent index counts as a mismatch too. Five lanes must give 0, 1, 2, 3, 4. The file is
    // already written when this throws.
    if (!saved.newLaneIndex || *saved.newLaneIndex != same)
        throw std::runtime_error(plan.fileName + ": the designer would save the lanes in another order");
    return path;
}

} // namespace tvo::trackgen
