#pragma once

namespace tvo {

// A mouse button as the logic sees it, numbered like the button masks of mouse events.
enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

} // namespace tvo
