#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvo {

// One file carried by a message.
struct MailAttachment {
    std::string fileName;      // as the message names it, untrusted
    std::string contentType;   // "application/x-torvalo-game"
    std::string data;          // the decoded bytes
};

// A message to send: plain text (Windows-1252 bytes) and files. Header texts are UTF-8;
// line ends in them are removed, other characters are encoded as mail headers require.
struct OutgoingMail {
    std::string from;
    std::string to;
    std::string subject;
    std::string body;
    std::vector<MailAttachment> attachments;
};

// What a received message holds, decoded.
struct ReceivedMail {
    std::string from;           // the sender's address list as text
    std::string subject;        // decoded to UTF-8
    std::string body;           // the first text/plain part that is no attachment, as Windows-1252
    std::vector<MailAttachment> attachments;
};

// Limits that keep a hostile message from costing more than a mail check may.
struct MailParseLimits {
    std::size_t maxBytes = 8u << 20;
    int maxDepth = 16;          // nested parts beyond this refuse the message
    int maxParts = 256;
};

// The message as the bytes a mail transport takes: MIME 1.0 with CR LF line ends; a text part
// in quoted-printable and each file in base64 as an attachment.
std::string buildMailMessage(const OutgoingMail& mail);

// Whether a reader needs the text of a message besides its files, asked once they are decoded.
using MailBodyWanted = std::function<bool(const std::vector<MailAttachment>& attachments)>;

// The message read back, or nothing when it is no message within the limits. The text is
// decoded unless bodyWanted is given and declines it; a declined text stays empty.
std::optional<ReceivedMail> parseMailMessage(std::string_view bytes, const MailParseLimits& limits = {},
                                             const MailBodyWanted& bodyWanted = {});

// The decoded subject of a header block (a message's first lines up to the blank line), or
// nothing when the block does not parse.
std::optional<std::string> parseMailSubject(std::string_view header);

} // namespace tvo
