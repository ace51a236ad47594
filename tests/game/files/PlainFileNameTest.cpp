/*
 * Checks by table that isPlainFileName accepts bare file names and refuses empty names, dot
 * folders and anything with a path or drive part.
 */
#include "game/files/PlainFileName.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(PlainFileNameTest, OnlyBareNamesStayInTheirFolder)
{
    struct Case { const char* name; bool plain; };
    // "..hidden.tvo" passes because its dots merely begin a longer name.
    const Case cases[] = {
        {"OpenWheel.cls", true}, {"My Oval 2.trk", true}, {"..hidden.tvo", true},
        {"", false}, {".", false}, {"..", false}, {"../Classes/OpenWheel.cls", false},
        {"sub/OpenWheel.cls", false}, {"..\\..\\autoexec.bat", false}, {"C:OpenWheel.cls", false},
        {"/etc/passwd", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isPlainFileName(c.name), c.plain) << c.name;
}

} // namespace
} // namespace tvo
