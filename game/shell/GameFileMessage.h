#pragma once

#include "platform/MailMessage.h"

#include <optional>
#include <string>
#include <string_view>

namespace tvo {

// The mail that carries a game file between the players of an e-mail game: the subject
// names the file, the note text carries the file's lines chained with "%", and the file
// itself travels as an attachment as well.
inline constexpr std::string_view GameFileSubjectPrefix = "Torvalo GameFile:";
inline constexpr std::string_view GameFileBodyOpening = "This E-Mail was sent from within the code of Torvalo. START OF FILE";
inline constexpr std::string_view GameFileBodyEnd = "END OF FILE%";
inline constexpr std::string_view GameFileFirstLine = ";Torvalo Game file";
inline constexpr const char* GameFileMimeType = "application/x-torvalo-game";

// The path after its last "/" or "\" (the whole path when it holds neither).
std::string gameFileTitle(std::string_view path);
// "Torvalo GameFile: " & title.
std::string gameFileMailSubject(std::string_view title);
// The opening text, every line of the file (without its line end) followed by "%", then
// "END OF FILE%".
std::string gameFileMailBody(std::string_view fileBytes);
// The message to the address, from the local address, with the file attached.
OutgoingMail gameFileMail(const std::string& from, const std::string& to, std::string_view title,
                          std::string_view fileBytes);

// The file name a game-file subject gives: the subject without the prefix and the character
// after it, cut to its last part; nothing when the subject has no prefix or names nothing.
std::optional<std::string> gameFileNameFromSubject(std::string_view subject);
// The game file a message carries: its attachment when one is named ".tvo" (any case) and
// begins with the game file's first line, byte for byte; else the note text from the first
// ";Torvalo Game file" to the last "END OF FILE%", line ends removed and each "%" made a
// line end, with one line end more. Nothing when neither is there.
std::optional<std::string> gameFileFromMail(const ReceivedMail& mail);
// A received message read as gameFileFromMail takes it: the note text is decoded only when no
// attachment carries the game file. Nothing when it is no message within the default limits.
std::optional<ReceivedMail> parseGameFileMail(std::string_view bytes);

// True for a plain address user@domain that no mail tool can take for anything else: at
// most 254 characters, no blanks, quotes, controls, "?", "&", "%", brackets or leading "-".
bool isPlainMailAddress(std::string_view address);

} // namespace tvo
