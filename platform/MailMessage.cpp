/*
 * Builds outgoing mail as MIME text and takes received mail apart again, with GMime doing the
 * encoding and parsing. Building wraps the body and each attachment in parts that read the
 * caller's bytes through views and encodes them only when the message is written. Parsing checks
 * limits on the raw bytes, then walks the part tree, collecting attachments and noting the first
 * plain text, which is decoded last. Text bodies are held as Windows-1252 throughout.
 */
#include "platform/MailMessage.h"

#include "platform/AsciiCase.h"
#include "platform/Cp1252.h"
#include "platform/MimeBytesView.h"
#include "platform/MimeStringSink.h"

#include <gmime/gmime.h>

#include <algorithm>
#include <deque>
#include <mutex>

namespace tvo {

namespace {

void initGMime()
{
    // GMime must be set up before its first use; each public function calls this, and only the
    // first call does the work, even across threads.
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

std::string withoutLineEnds(std::string text)
{
    // A line end inside a header value would end that field and begin another.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// A part of the given type holding the bytes of the view, with its transfer encoding.
GRef<GMimePart> makePart(const char* type, const char* subtype, const MimeBytesView& bytes,
                         GMimeContentEncoding encoding)
{
    GRef<GMimePart> part(g_mime_part_new_with_type(type, subtype));
    // The bytes of the view are marked as not encoded. The encoding set on the part below is
    // applied when the message is written. Part and wrapper take their own references, so the
    // local ones may go at the end.
    GRef<GMimeDataWrapper> content(g_mime_data_wrapper_new_with_stream(bytes.stream(), GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(part.get(), content.get());
    g_mime_part_set_content_encoding(part.get(), encoding);
    return part;
}

// The decoded content of a leaf part. Decoding never makes it longer than it is encoded.
std::string decodedContent(GMimePart* part)
{
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    if (!content)
        return {};
    std::string bytes;
    // The stream length is -1 when unknown, which would become a huge size without the clamp.
    bytes.reserve(static_cast<std::size_t>(std::max<gint64>(0, g_mime_stream_length(g_mime_data_wrapper_get_stream(content)))));
    g_mime_data_wrapper_write_to_stream(content, mimeStringSink(bytes).get());
    return bytes;
}

// Text of another charset as Windows-1252 bytes; unknown charsets are taken as they are.
std::string toCp1252(std::string bytes, const char* charset)
{
    const std::string name = asciiLowered(charset ? charset : "");
    // ISO-8859-1 differs from Windows-1252 only in 0x80 to 0x9F, where it has control characters,
    // so its bytes can stay as they are.
    if (name.empty() || name == "us-ascii" || name == "windows-1252" || name == "cp1252" ||
        name == "iso-8859-1" || name == "latin1")
        return bytes;
    if (name == "utf-8" || name == "utf8")
        return utf8ToCp1252(bytes);
    gsize written = 0;
    gchar* utf8 = g_convert_with_fallback(bytes.data(), static_cast<gssize>(bytes.size()), "UTF-8",
                                          charset, "?", nullptr, &written, nullptr);
    // Null means an unknown charset or bytes that are invalid in it; the undecoded bytes are kept
    // rather than losing the text.
    if (!utf8)
        return bytes;
    std::string converted = utf8ToCp1252(std::string_view(utf8, written));
    g_free(utf8);
    return converted;
}

// The depth of nested multipart headers in the raw bytes, counted before GMime parses, so
// that a message nested thousands deep never reaches the parser's recursion.
int multipartCount(std::string_view bytes)
{
    // The key leaves out the first letter to match both "Multipart/" and "multipart/". Mentions in
    // body text count too, so the result can exceed the real nesting. The search starts at index
    // 8, the earliest place where the slash of a nine-character key can stand.
    static constexpr std::string_view Key = "ultipart/";
    int count = 0;
    // The rarer last character is looked for first.
    for (std::size_t at = Key.size() - 1; (at = bytes.find('/', at)) != std::string_view::npos; ++at)
        count += bytes.substr(at + 1 - Key.size(), Key.size()) == Key;
    return count;
}

// What the recursive walk shares between its calls. The body pointer is borrowed from the message,
// so the message has to live until the body is decoded.
struct Walk {
    const MailParseLimits& limits;
    ReceivedMail mail;
    GMimePart* body = nullptr;  // the first text part, decoded once the files are known
    int parts = 0;
    // Once set, it stops the loops on every level, and the whole message is given up.
    bool refused = false;
};

void walk(GMimeObject* object, int depth, Walk& state);

void walkMultipart(GMimeMultipart* multipart, int depth, Walk& state)
{
    const int count = g_mime_multipart_get_count(multipart);
    for (int i = 0; i < count && !state.refused; ++i)
        walk(g_mime_multipart_get_part(multipart, i), depth + 1, state);
}

void walkLeaf(GMimePart* part, Walk& state)
{
    GMimeObject* object = GMIME_OBJECT(part);
    GMimeContentType* type = g_mime_object_get_content_type(object);
    const char* fileName = g_mime_part_get_filename(part);
    // A file name alone makes a part an attachment, even a plain text shown inline, so such a part
    // never becomes the body.
    if (g_mime_part_is_attachment(part) || fileName) {
        gchar* mime = type ? g_mime_content_type_get_mime_type(type) : nullptr;
        state.mail.attachments.push_back({fileName ? fileName : "", mime ? mime : "", decodedContent(part)});
        g_free(mime);
        return;
    }
    // Later plain texts and unnamed parts of other types, such as an HTML alternative, are passed
    // over.
    if (!state.body && type && g_mime_content_type_is_type(type, "text", "plain"))
        state.body = part;
}

std::string decodedText(GMimePart* part)
{
    GMimeContentType* type = g_mime_object_get_content_type(GMIME_OBJECT(part));
    // A missing charset parameter comes back as null, which toCp1252 takes as text needing no
    // conversion.
    return toCp1252(decodedContent(part), g_mime_content_type_get_parameter(type, "charset"));
}

std::string senderOf(GMimeMessage* message)
{
    InternetAddressList* from = g_mime_message_get_from(message);
    // The list still belongs to the message, but the string made from it is ours to free.
    gchar* text = from ? internet_address_list_to_string(from, nullptr, FALSE) : nullptr;
    std::string sender = text ? text : "";
    g_free(text);
    return sender;
}

void walk(GMimeObject* object, int depth, Walk& state)
{
    if (!object)
        return;
    // Containers count as parts too. With maxParts at 3 the fourth object visited is refused; a
    // depth equal to maxDepth still passes.
    if (depth > state.limits.maxDepth || ++state.parts > state.limits.maxParts) {
        state.refused = true;
        return;
    }
    if (GMIME_IS_MULTIPART(object))
        walkMultipart(GMIME_MULTIPART(object), depth, state);
    else if (GMIME_IS_PART(object))
        walkLeaf(GMIME_PART(object), state);
}

GRef<GMimeMessage> parse(const MimeBytesView& bytes)
{
    // Parsed parts can go on reading from this stream, so the view has to outlive the message
    // returned.
    GRef<GMimeParser> parser(g_mime_parser_new_with_stream(bytes.stream()));
    return GRef<GMimeMessage>(g_mime_parser_construct_message(parser.get(), nullptr));
}

GRef<GMimeMessage> messageWithHeaders(const OutgoingMail& mail)
{
    GRef<GMimeMessage> message(g_mime_message_new(TRUE));
    const std::string from = withoutLineEnds(mail.from);
    // An empty sender leaves out the From field instead of writing an empty address.
    if (!from.empty())
        g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_FROM, nullptr, from.c_str());
    g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_TO, nullptr, withoutLineEnds(mail.to).c_str());
    g_mime_message_set_subject(message.get(), withoutLineEnds(mail.subject).c_str(), "utf-8");
    GDateTime* now = g_date_time_new_now_local();
    g_mime_message_set_date(message.get(), now);
    g_date_time_unref(now);
    // The fixed domain lies under the reserved ending .invalid, so the identifier carries no real
    // host name.
    gchar* id = g_mime_utils_generate_message_id("torvalo.invalid");
    g_mime_message_set_message_id(message.get(), id);
    g_free(id);
    return message;
}

void addAttachment(GMimeMultipart* mixed, const MailAttachment& file, const MimeBytesView& bytes)
{
    const std::string type = file.contentType.empty() ? "application/octet-stream" : file.contentType;
    // "image/png" is split into "image" and "png", as GMime takes the two halves separately.
    const auto slash = type.find('/');
    auto part = makePart(type.substr(0, slash).c_str(), type.substr(slash + 1).c_str(), bytes,
                         GMIME_CONTENT_ENCODING_BASE64);
    // This mark is what walkLeaf tests when such a message is read back, even if the file has no
    // name.
    g_mime_object_set_disposition(GMIME_OBJECT(part.get()), GMIME_DISPOSITION_ATTACHMENT);
    g_mime_part_set_filename(part.get(), withoutLineEnds(file.fileName).c_str());
    g_mime_multipart_add(mixed, GMIME_OBJECT(part.get()));
}

// The text part, then the files; each part reads its bytes in place from a view kept in views.
GRef<GMimeMultipart> mixedParts(const OutgoingMail& mail, std::deque<MimeBytesView>& views)
{
    GRef<GMimeMultipart> mixed(g_mime_multipart_new_with_subtype("mixed"));
    // A deque keeps references to its elements valid while more are appended; in a vector, growth
    // would move the views that earlier parts read from.
    auto text = makePart("text", "plain", views.emplace_back(mail.body), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
    // The label states what the bytes already are: nothing is converted here, so the body must
    // come in as Windows-1252.
    g_mime_object_set_content_type_parameter(GMIME_OBJECT(text.get()), "charset", "windows-1252");
    g_mime_multipart_add(mixed.get(), GMIME_OBJECT(text.get()));
    for (const MailAttachment& file : mail.attachments)
        addAttachment(mixed.get(), file, views.emplace_back(file.data));
    return mixed;
}

// Base64 and quoted-printable grow the text by about a third; room for all of it at once saves
// copying the message as it grows.
std::size_t roomForMessage(const OutgoingMail& mail)
{
    // Quoted-printable takes three characters for an accented letter, so a body full of them can
    // outgrow this estimate; the string then simply reallocates.
    std::size_t size = mail.body.size() * 3 / 2 + 4096;
    for (const MailAttachment& file : mail.attachments)
        size += file.data.size() * 3 / 2;
    return size;
}

} // namespace

std::string buildMailMessage(const OutgoingMail& mail)
{
    initGMime();
    // Declared before the message and so destroyed after it, since its parts read from these views
    // until the text has been written.
    std::deque<MimeBytesView> views;
    GRef<GMimeMessage> message = messageWithHeaders(mail);
    // The message takes its own reference to the multipart, so the temporary one may end with this
    // statement.
    g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(mixedParts(mail, views).get()));
    GMimeFormatOptions* options = g_mime_format_options_new();
    // Mail is sent with CR LF line ends, whatever the platform uses.
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    std::string bytes;
    bytes.reserve(roomForMessage(mail));
    g_mime_object_write_to_stream(GMIME_OBJECT(message.get()), options, mimeStringSink(bytes).get());
    g_mime_format_options_free(options);
    return bytes;
}

std::optional<ReceivedMail> parseMailMessage(std::string_view bytes, const MailParseLimits& limits,
                                             const MailBodyWanted& bodyWanted)
{
    // Both limits are tested on the raw bytes, before any parsing is paid for.
    if (bytes.size() > limits.maxBytes || multipartCount(bytes) > limits.maxParts)
        return std::nullopt;
    initGMime();
    const MimeBytesView view(bytes);
    auto message = parse(view);
    if (!message)
        return std::nullopt;
    Walk state{limits, {}, nullptr, 0, false};
    walk(g_mime_message_get_mime_part(message.get()), 0, state);
    if (state.refused)
        return std::nullopt;
    // The body waits until the walk is over because the callback judges by the complete list of
    // attachments. Without a callback the body is always decoded.
    if (state.body && (!bodyWanted || bodyWanted(state.mail.attachments)))
        state.mail.body = decodedText(state.body);
    if (const char* subject = g_mime_message_get_subject(message.get()))
        state.mail.subject = subject;
    state.mail.from = senderOf(message.get());
    // A member of a local object is not moved implicitly; without the move all attachments would
    // be copied.
    return std::move(state.mail);
}

std::optional<std::string> parseMailSubject(std::string_view header)
{
    std::string block(header);
    // The parser needs the blank line that ends the headers, so a bare "Subject: Hi" gets one. The
    // text is copied for this, and the copy must outlive the view on it.
    if (block.find("\n\n") == std::string::npos && block.find("\r\n\r\n") == std::string::npos)
        block += "\r\n\r\n";
    initGMime();
    const MimeBytesView view(block);
    auto message = parse(view);
    if (!message)
        return std::nullopt;
    const char* subject = g_mime_message_get_subject(message.get());
    // A header without a subject gives an empty string, to be told apart from nothing, which means
    // that parsing failed.
    return std::string(subject ? subject : "");
}

} // namespace tvo
