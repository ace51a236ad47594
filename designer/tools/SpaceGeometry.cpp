/*
 * Works out where spaces belong and carries the rest of a lane along when one of them moves.
 * resetPlace puts a space behind its predecessor through centreBehind, or sends space 0 to
 * startPlace, which lays the other lanes out from the first spaces of lanes already there, chiefly
 * lane 2. Offsets are built for a heading along x and then turned about a centre where a rotation
 * applies.
 */
#include "designer/tools/SpaceGeometry.h"

#include "track/Geometry.h"
#include "track/SpaceSymbol.h"
#include "track/SpaceVertices.h"

#include <algorithm>

namespace tvo {

namespace {

PointF turned(PointF p, int angle, PointF about)
{
    RotatePoint(p.X, p.Y, angle, about.X, about.Y);
    return p;
}

const Space* firstSpace(const TrackModel& model, int lane) { return model.spaceAt(lane, 0); }

std::optional<SpacePlace> startPlace(const TrackModel& model, int lane)
{
    const Space* s2 = firstSpace(model, 2);
    if (lane == 2)
        return SpacePlace{{0, 0}, 0};
    if (!s2)
        return std::nullopt;
    const PointF c2 = s2->Vtx[0];
    if (lane == 0)
        return SpacePlace{{c2.X, c2.Y + 6 * SpaceHalfWidth}, 0};
    if (lane == 1) {
        const Lane* pits = model.laneAt(0);
        if (!pits || pits->Spaces.empty())
            return std::nullopt;
        // Searched from the back, so the last FirstPitBox space of lane 0 decides.
        for (auto it = pits->Spaces.rbegin(); it != pits->Spaces.rend(); ++it)
            if (it->Symbol == SpaceSymbol::FirstPitBox)
                return SpacePlace{{it->Vtx[0].X, it->Vtx[0].Y - 2 * SpaceHalfWidth}, 0};
        const PointF c0 = pits->Spaces.front().Vtx[0];
        return SpacePlace{{c0.X + 2 * SpaceHalfLength, c0.Y - 2 * SpaceHalfWidth}, 0};
    }
    const Space* before = firstSpace(model, lane - 1);
    if (!before)
        return std::nullopt;
    // Odd lanes start half a space off: lane 3 is shifted by one SpaceHalfLength and two
    // SpaceHalfWidth, lane 4 only by four SpaceHalfWidth.
    const PointF start{c2.X - static_cast<float>(lane % 2) * SpaceHalfLength,
                       c2.Y - 2 * SpaceHalfWidth * static_cast<float>(lane - 2)};
    return SpacePlace{turned(start, before->Rotation, c2), before->Rotation};
}

} // namespace

// Without the added 360, 0 turned by -90 would stay -90 instead of becoming 270.
int turnedRotation(int rotation, int angle) { return (rotation + angle + 360) % 360; }

PointF pendingCentre(PointF centre, float scale, int rotation)
{
    // For a scale of 3 the first factor is 2, which gives four half lengths.
    const float d = ((scale - 1) * 0.5f + 1) * (SpaceHalfLength + SpaceHalfLength);
    return turned({centre.X + d, centre.Y}, rotation, centre);
}

PointF centreBehind(const Space& p, float scale)
{
    const PointF c = p.Vtx[0];
    return turned({c.X + p.Scale * SpaceHalfLength + scale * SpaceHalfLength, c.Y}, p.Rotation, c);
}

std::optional<SpacePlace> resetPlace(const TrackModel& model, int lane, int space, float scale)
{
    if (!model.spaceAt(lane, space))
        return std::nullopt;
    if (space == 0)
        return startPlace(model, lane);
    const Space& p = *model.spaceAt(lane, space - 1);
    return SpacePlace{centreBehind(p, scale), p.Rotation};
}

void moveLaneRest(TrackModel& model, int lane, int from, SpacePlace old, SpacePlace now)
{
    Lane* l = model.laneAt(lane);
    if (!l)
        return;
    for (std::size_t k = static_cast<std::size_t>(std::max(from, 0)); k < l->Spaces.size(); ++k) {
        Space& s = l->Spaces[k];
        // The turn about the old centre comes before the shift: a space standing on that centre
        // stays put, and the shift then lands it on the new one.
        s.Vtx[0] = turned(s.Vtx[0], now.rotation - old.rotation, old.centre);
        s.Rotation = turnedRotation(s.Rotation, now.rotation - old.rotation);
        s.Vtx[0].X += now.centre.X - old.centre.X;
        s.Vtx[0].Y += now.centre.Y - old.centre.Y;
        calcSpaceVertices(s);
    }
}

} // namespace tvo
