#pragma once

#include <array>
#include <string>

namespace tvo {

// The credit texts the About window rotates, and the index of the one shown. The index
// outlives the window: each opening shows text 0 first, then goes on from where it was.
class AboutCredits {
public:
    static constexpr int Count = 7;
    static constexpr int FirstInterval = 5000;  // text 0 stays this long
    static constexpr int LaterInterval = 2500;

    static const std::array<std::string, Count>& texts();

    // The window opens: text 0.
    const std::string& opened() const { return texts()[0]; }
    // A tick of the scroll timer: the next text (6 goes back to 0).
    const std::string& advance();
    int index() const { return index_; }

private:
    int index_ = 0;
};

} // namespace tvo
