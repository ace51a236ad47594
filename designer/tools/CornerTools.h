#pragma once

#include "track/TrackModel.h"

#include <array>
#include <optional>
#include <string>

namespace tvo {

// Appends a nameless corner with its flag's foot at `foot` and returns its index.
int AddCornerAt(TrackModel& model, PointF foot);

// Moves a corner's flag, foot and cloth alike.
void TranslateCornerBy(Corner& corner, float dx, float dy);

// Removes corner `corner`; later corners move down one index, no Segment changes. Returns
// the corner current afterwards: the same index, the new last one when the last was removed,
// -1 when none is left (or `corner` named none).
int DeleteCornerAt(TrackModel& model, int corner);

// The four texts of the Corner Properties dialog: name, required stops, longest path,
// shortest path.
using CornerForm = std::array<std::string, 4>;

CornerForm cornerFormOf(const Corner& corner);

// A box's text as a 16-bit whole number: blanks around it, a sign, a fraction after a
// decimal point rounded half to even. Nothing for any other text or a number out of range.
std::optional<int> cornerFormNumber(const std::string& text);

// Writes the form into the corner, or returns the index of the first number box that holds
// no 16-bit number, leaving the corner unchanged.
std::optional<int> fillCornerFrom(Corner& corner, const CornerForm& form);

// The box text for a refused number box.
std::string cornerNumberRefusal(int box);

} // namespace tvo
