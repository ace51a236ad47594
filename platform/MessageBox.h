#pragma once

#include <string>

namespace tvo {

// Style numbers of a message box: one button set plus one icon.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbYesNo = 4;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;

// Buttons a message box returns.
inline constexpr int vbOK = 1;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// The button set and the icon of a style; other bits are ignored.
constexpr int buttonsOf(int style) { return style & 0x0F; }
constexpr int iconOf(int style) { return style & 0x70; }

// Modal message boxes. The prompt's lines are joined by CR LF (a lone LF works too); the box
// shows them as lines and returns the button pressed: vbOK for an OK box, vbYes or vbNo for a
// Yes/No box (closing a Yes/No box answers vbNo). A button set other than Yes/No shows OK.
class MessageBoxPort {
public:
    virtual ~MessageBoxPort() = default;
    virtual int MsgBox(const std::string& prompt, int style, const std::string& title) = 0;
};

} // namespace tvo
