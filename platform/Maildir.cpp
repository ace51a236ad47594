/*
 * Reads a Maildir straight from the file system and marks messages read by renaming them. Listing
 * gathers entries from new/ and cur/, and the other methods take such an entry to read its header,
 * read it whole or move it. No state is kept between calls, so an entry describes the folder only
 * as it was when listed. File system errors come back as empty results or false, not as exceptions
 * from the calls given an error code.
 */
#include "platform/Maildir.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>

namespace tvo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view InfoMark = ":2,";

bool isFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// The delivery time that begins a Maildir name ("1700000000.M1P2.host"); 0 when there is none.
std::uint64_t deliveryTime(const std::string& name)
{
    std::uint64_t time = 0;
    std::from_chars(name.data(), name.data() + name.size(), time);
    return time;
}

void collect(const fs::path& folder, bool inNew, std::vector<MaildirEntry>& out)
{
    // A folder that can't be opened simply adds nothing. A failed type check skips that one file,
    // since a successful increment clears the error again.
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.' || !it->is_regular_file(error))
            continue;
        // Everything in new/ is unread whatever its name says; the flags count only in cur/.
        if (inNew || !Maildir::hasSeenFlag(name))
            out.push_back({it->path(), name, inNew});
    }
}

std::optional<std::string> readPrefix(const fs::path& path, std::uintmax_t limit)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(limit), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    // Cut to what was really read, so a file that shrank meanwhile leaves no zero bytes at the
    // end.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace

bool Maildir::exists() const
{
    return isFolder(root_ / "new") && isFolder(root_ / "cur") && isFolder(root_ / "tmp");
}

bool Maildir::hasSeenFlag(const std::string& name)
{
    // Only letters after the last mark are flags: the S in "17.S.host:2,F" belongs to the name, so
    // that message is unseen.
    const auto info = name.rfind(InfoMark);
    return info != std::string::npos && name.find('S', info + InfoMark.size()) != std::string::npos;
}

std::string Maildir::readName(const std::string& name)
{
    const auto info = name.rfind(InfoMark);
    std::string base = info == std::string::npos ? name : name.substr(0, info);
    std::string flags = info == std::string::npos ? std::string() : name.substr(info + InfoMark.size());
    // "17.a.host:2,RF" becomes "17.a.host:2,FRS", and a name without flags gains ":2,S". A name
    // that already has S gets no second one.
    if (flags.find('S') == std::string::npos)
        flags += 'S';
    std::sort(flags.begin(), flags.end());
    return base + std::string(InfoMark) + flags;
}

std::vector<MaildirEntry> Maildir::unread() const
{
    std::vector<MaildirEntry> entries;
    collect(root_ / "new", true, entries);
    collect(root_ / "cur", false, entries);
    std::sort(entries.begin(), entries.end(), [](const MaildirEntry& a, const MaildirEntry& b) {
        // Times are compared as numbers, since as text "999999999" would sort after "1000000000".
        const auto ta = deliveryTime(a.name), tb = deliveryTime(b.name);
        return ta != tb ? ta < tb : a.name < b.name;
    });
    return entries;
}

std::optional<std::string> Maildir::readHeader(const MaildirEntry& entry) const
{
    // Most messages are far smaller than the limit: read no more than the file holds.
    std::error_code error;
    const auto size = fs::file_size(entry.path, error);
    auto bytes = readPrefix(entry.path, error ? MaxHeaderBytes : std::min<std::uintmax_t>(size, MaxHeaderBytes));
    if (!bytes)
        return std::nullopt;
    const auto crlf = bytes->find("\r\n\r\n");
    const auto lf = bytes->find("\n\n");
    // The earlier blank line wins, whichever line ends it uses, and it is kept. In "A:
    // b\r\n\r\nx\n\n" the marks lie at 4 and 9, so 8 bytes remain. With no blank line, all that
    // was read is returned.
    if (crlf != std::string::npos && (lf == std::string::npos || crlf < lf))
        bytes->resize(crlf + 4);
    else if (lf != std::string::npos)
        bytes->resize(lf + 2);
    return bytes;
}

std::optional<std::string> Maildir::readMessage(const MaildirEntry& entry, std::uintmax_t maxBytes) const
{
    std::error_code error;
    const auto size = fs::file_size(entry.path, error);
    if (error || size > maxBytes)
        return std::nullopt;
    return readPrefix(entry.path, size);
}

bool Maildir::markRead(const MaildirEntry& entry) const
{
    std::error_code error;
    // The entry still holds the old path afterwards; list again before using the message further.
    fs::rename(entry.path, root_ / "cur" / readName(entry.name), error);
    return !error;
}

} // namespace tvo
