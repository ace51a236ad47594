/*
 * Packs a game file into a mail and gets it back out of a received one. Outgoing, gameFileMail
 * puts the same bytes in twice, as "%"-chained note text and as an attachment. Incoming,
 * gameFileFromMail prefers the attachment and rebuilds the file from the note text only when no
 * attachment qualifies. The marker texts in the header are shared by both directions, so changing
 * one affects mails already sent.
 */
#include "game/shell/GameFileMessage.h"

#include "platform/AsciiCase.h"

#include <algorithm>

namespace tvo {

namespace {

std::string fromBody(const std::string& body)
{
    std::string text = body;
    // Only "%" marks a line of the file, so breaks added by mail wrapping can go; this also
    // rejoins a marker that was split over two lines.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    const auto start = text.find(GameFileFirstLine);
    const auto end = text.rfind(GameFileBodyEnd);
    if (start == std::string::npos || end == std::string::npos || end < start)
        return {};
    std::string file;
    // Each "%" grows into two characters; the extra eighth leaves room for that.
    file.reserve(end - start + (end - start) / 8);
    for (char c : std::string_view(text).substr(start, end - start)) {
        if (c == '%')
            file += "\r\n";
        else
            file += c;
    }
    return file + "\r\n";
}

// The attachment that carries the game file, or none.
const MailAttachment* gameFileAttachment(const std::vector<MailAttachment>& attachments)
{
    for (const MailAttachment& file : attachments)
        if (endsWithIgnoringCase(file.fileName, ".tvo") && std::string_view(file.data).starts_with(GameFileFirstLine))
            return &file;
    return nullptr;
}

} // namespace

std::string gameFileTitle(std::string_view path)
{
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string gameFileMailSubject(std::string_view title)
{
    return std::string(GameFileSubjectPrefix) + " " + std::string(title);
}

std::string gameFileMailBody(std::string_view fileBytes)
{
    std::string body;
    // The single extra byte is for a last line without a line feed, which gains a "%"; other lines
    // never grow.
    body.reserve(GameFileBodyOpening.size() + fileBytes.size() + 1 + GameFileBodyEnd.size());
    body.append(GameFileBodyOpening);
    while (!fileBytes.empty()) {
        const auto lf = fileBytes.find('\n');
        // Without a line feed lf is npos and substr takes the rest, so "a\r\nb" gives "a%b%",
        // while "a\r\n" gives just "a%".
        std::string_view line = fileBytes.substr(0, lf);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        body.append(line).append("%");
        fileBytes.remove_prefix(lf == std::string_view::npos ? fileBytes.size() : lf + 1);
    }
    body.append(GameFileBodyEnd);
    return body;
}

OutgoingMail gameFileMail(const std::string& from, const std::string& to, std::string_view title,
                          std::string_view fileBytes)
{
    OutgoingMail mail;
    mail.from = from;
    mail.to = to;
    mail.subject = gameFileMailSubject(title);
    mail.body = gameFileMailBody(fileBytes);
    mail.attachments.push_back({std::string(title), GameFileMimeType, std::string(fileBytes)});
    return mail;
}

std::optional<std::string> gameFileNameFromSubject(std::string_view subject)
{
    if (!subject.starts_with(GameFileSubjectPrefix) || subject.size() <= GameFileSubjectPrefix.size() + 1)
        return std::nullopt;
    // Folders in the subject are dropped: "Torvalo GameFile: x/race.tvo" gives "race.tvo", and a
    // subject ending in a slash leaves an empty name.
    std::string name = gameFileTitle(subject.substr(GameFileSubjectPrefix.size() + 1));
    if (name.empty())
        return std::nullopt;
    return name;
}

std::optional<std::string> gameFileFromMail(const ReceivedMail& mail)
{
    if (const MailAttachment* attached = gameFileAttachment(mail.attachments))
        return attached->data;
    std::string file = fromBody(mail.body);
    if (file.empty())
        return std::nullopt;
    return file;
}

std::optional<ReceivedMail> parseGameFileMail(std::string_view bytes)
{
    return parseMailMessage(bytes, {}, [](const std::vector<MailAttachment>& files) { return !gameFileAttachment(files); });
}

bool isPlainMailAddress(std::string_view address)
{
    static constexpr std::string_view Forbidden = "\"'`?&%<>()[],;:\\|$!*{}";
    if (address.empty() || address.size() > 254 || address.front() == '-')
        return false;
    const auto at = address.find('@');
    // Exactly one "@" with at least one character on each side.
    if (at == 0 || at == std::string_view::npos || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string_view::npos)
        return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        // Where char is signed, bytes above 0x7F are negative and would pass for controls in the
        // comparison without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F || Forbidden.find(c) != std::string_view::npos;
    });
}

} // namespace tvo
