#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tvo::test {

// A real SMTP server on 127.0.0.1 for mail tests (Debian's aiosmtpd, run by Debian's own
// python3): it files each known recipient's mail into that recipient's Maildir and refuses
// every other recipient. It stops when the object goes, also when a test fails.
class LoopbackMailServer {
public:
    // Recipients by address, each with its Maildir (created with new/, cur/ and tmp/).
    explicit LoopbackMailServer(std::map<std::string, std::filesystem::path> maildirs);
    ~LoopbackMailServer();
    LoopbackMailServer(const LoopbackMailServer&) = delete;
    LoopbackMailServer& operator=(const LoopbackMailServer&) = delete;

    // False when the server could not be started (aiosmtpd missing): the test is skipped.
    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    // An msmtp configuration for this server (mode 0600) and the send command that uses it.
    std::string sendCommand(const std::filesystem::path& folder, const std::string& from) const;

private:
    std::filesystem::path folder_;
    int pid_ = -1;
    int port_ = 0;
};

} // namespace tvo::test
