#pragma once

namespace tvo {

// The numbers of one of the track view's scroll bars; a bar's value is the whole world
// coordinate at the centre of the view on its axis. A loaded track gives the range of its
// space centres; before that the bars run from -5000 to 5000.
struct ScrollRange {
    int Min = -5000;
    int Max = 5000;
    int Value = 0;
    int LargeChange = 1000;
    friend bool operator==(const ScrollRange&, const ScrollRange&) = default;
};

} // namespace tvo
