#pragma once

class QLineEdit;

namespace tvo {

// The box's whole text is selected each time it gets the focus, also when a click gave it
// (the click places the cursor after the focus arrives, so the selection follows the click).
void selectAllOnFocus(QLineEdit& box);

} // namespace tvo
