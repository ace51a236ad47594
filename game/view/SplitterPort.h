#pragma once

namespace tvo {

// The window's splitter between the track view and the panels below it, which the player
// drags at the bottom edge of the track view; it takes its share of the view's mouse moves.
// Positions are logical pixels within the track view.
class SplitterPort {
public:
    virtual ~SplitterPort() = default;
    // A left press at y; the splitter's steps are judged against it.
    virtual void press(int y) = 0;
    // The grip test at the end of a move that is no drag step: true while y lies on the grip,
    // where the "Resize" cursor shows.
    virtual bool gripTest(int y) = 0;
    // A splitter drag is under way: it takes the left-button moves.
    virtual bool resizing() const = 0;
    virtual void dragStep(int y) = 0;
    // Every release ends the splitter state.
    virtual void mouseUp() = 0;
};

} // namespace tvo
