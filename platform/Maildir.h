#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tvo {

// One message file of a Maildir.
struct MaildirEntry {
    std::filesystem::path path;
    std::string name;        // the file name, flags included
    bool inNew = false;      // delivered into new/, not yet seen by any reader
};

// A mail folder in the Maildir layout (new/, cur/, tmp/), read directly. A message is unread
// while it lies in new/, or in cur/ without the S flag in ":2,FLAGS". The folder is only read;
// the one change made is marking a message read, by renaming it into cur/ with S added.
class Maildir {
public:
    static constexpr std::uintmax_t MaxHeaderBytes = 64u << 10;

    explicit Maildir(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    // True when new/, cur/ and tmp/ are folders.
    bool exists() const;
    // The unread messages, oldest first: by the delivery time at the front of the name, then by name.
    std::vector<MaildirEntry> unread() const;
    // The message's header block (up to its blank line), at most MaxHeaderBytes.
    std::optional<std::string> readHeader(const MaildirEntry& entry) const;
    // The whole message, or nothing when it is larger than maxBytes or cannot be read.
    std::optional<std::string> readMessage(const MaildirEntry& entry, std::uintmax_t maxBytes) const;
    // Moves the message into cur/ with the S flag; false when the rename failed.
    bool markRead(const MaildirEntry& entry) const;

    // The name with S added to its flags (sorted), in the ":2," form.
    static std::string readName(const std::string& name);
    // True when the flags of a name in cur/ hold S.
    static bool hasSeenFlag(const std::string& name);

private:
    std::filesystem::path root_;
};

} // namespace tvo
