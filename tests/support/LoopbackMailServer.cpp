/*
 * Runs an SMTP server script as a child process for the lifetime of one object. The constructor
 * prepares the Maildirs, starts the script and polls a file in which the script reports its port.
 * That port is both the sign that the server is up and the value written into the msmtp
 * configuration. The destructor stops the child and removes the folder.
 */
#include "support/LoopbackMailServer.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tvo::test {

namespace fs = std::filesystem;

LoopbackMailServer::LoopbackMailServer(std::map<std::string, fs::path> maildirs)
{
    // The process id separates test programs running at once, the counter separates servers within
    // one program.
    static int count = 0;
    folder_ = fs::temp_directory_path() / ("smtp-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    fs::create_directories(folder_);
    const std::string portFile = (folder_ / "port").string();
    std::vector<std::string> args{"/usr/bin/python3", TVO_SMTP_SERVER_SCRIPT, portFile};
    for (const auto& [address, maildir] : maildirs) {
        for (const char* sub : {"new", "cur", "tmp"})
            fs::create_directories(maildir / sub);
        args.push_back(address + "=" + maildir.string());
    }
    // These pointers lead into the strings of args, so args must not change before the spawn. The
    // closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        pid_ = -1;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // While the file is absent or empty the read fails and port_ stays 0, so the loop tries
        // again until the deadline.
        if (std::ifstream in(portFile); in >> port_)
            return;
        int status = 0;
        // The child ended by itself and has now been reaped. Clearing pid_ keeps the destructor
        // from signalling a process id that the system may have given away again.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

LoopbackMailServer::~LoopbackMailServer()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    // The overload with an error code does not throw on a failed removal, which matters inside a
    // destructor.
    std::error_code error;
    fs::remove_all(folder_, error);
}

std::string LoopbackMailServer::sendCommand(const fs::path& folder, const std::string& from) const
{
    const fs::path config = folder / "msmtprc";
    std::ofstream(config) << "account default\nhost 127.0.0.1\nport " << port_ << "\nfrom " << from
                          << "\nauth off\ntls off\n";
    chmod(config.c_str(), 0600);
    return "msmtp -C '" + config.string() + "'";
}

} // namespace tvo::test
