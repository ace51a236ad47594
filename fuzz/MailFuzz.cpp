// A received message as one Maildir file: the message reader, then the game file and the
// file name it gives. A name that is accepted for writing must stay in the Games folder.
#include "fuzz/FuzzTarget.h"
#include "game/shell/GameFileMessage.h"
#include "platform/MailMessage.h"
#include "platform/Paths.h"

namespace {

using namespace tvo;

void checkName(const std::string& name)
{
    const Paths paths("/tvo-fuzz/program", "/tvo-fuzz/user", [](const std::filesystem::path&) { return false; });
    const auto target = paths.pathForWriting(DataFolder::Games, name);
    if (target && target->parent_path() != paths.folderForWriting(DataFolder::Games))
        fuzz::fuzzFault("a mailed file name leads out of the Games folder");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto mail = parseMailMessage(fuzz::bytesOf(data, size));
    if (!mail)
        return 0;
    gameFileFromMail(*mail);
    if (const auto name = gameFileNameFromSubject(mail->subject))
        checkName(*name);
    return 0;
}
