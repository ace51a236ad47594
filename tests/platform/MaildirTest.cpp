/*
 * Checks the reading of a Maildir on disk: which messages count as unread, in what order they are
 * listed, and how marking one as read renames its file. The fixture gives its test fresh new, cur
 * and tmp folders, while the flag rules are checked on names alone.
 */
#include "platform/Maildir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tvo {
namespace {

namespace fs = std::filesystem;

class MaildirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("maildir-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* sub : {"new", "cur", "tmp"})
            fs::create_directories(root / sub);
    }
    void TearDown() override { fs::remove_all(root); }

    void put(const std::string& relative, const std::string& bytes)
    {
        std::ofstream(root / relative, std::ios::binary) << bytes;
    }

    fs::path root;
};

TEST_F(MaildirTest, ListsUnreadMessagesOldestFirstAndMarksOneRead)
{
    // The order goes by the time in the name and across folders: 100 from new, 200 from cur, 300
    // from new. The message with an S flag, the hidden file and the one still in tmp are left out.
    put("new/1700000300.M1.host", "Subject: c\r\n\r\nbody");
    put("new/1700000100.M2.host", "Subject: a\n\nbody");
    put("cur/1700000200.M3.host:2,", "Subject: b\r\n\r\n");
    put("cur/1700000050.M4.host:2,RS", "Subject: read\r\n\r\n");
    put("cur/.hidden", "x");
    put("tmp/1700000000.M5.host", "Subject: in delivery\r\n\r\n");
    const Maildir box(root);
    ASSERT_TRUE(box.exists());
    const auto unread = box.unread();
    ASSERT_EQ(unread.size(), 3u);
    EXPECT_EQ(unread[0].name, "1700000100.M2.host");
    EXPECT_EQ(unread[1].name, "1700000200.M3.host:2,");
    EXPECT_EQ(unread[2].name, "1700000300.M1.host");
    // The header includes the blank line that ends it, also with bare line feeds.
    EXPECT_EQ(box.readHeader(unread[0]), "Subject: a\n\n");
    EXPECT_EQ(box.readMessage(unread[2], 1000), "Subject: c\r\n\r\nbody");
    // The message has 18 bytes; over the limit there is no result, not a shortened one.
    EXPECT_FALSE(box.readMessage(unread[2], 5));

    // A file in cur only gains the flag, while one in new also moves to cur.
    ASSERT_TRUE(box.markRead(unread[1]));
    ASSERT_TRUE(box.markRead(unread[0]));
    EXPECT_TRUE(fs::exists(root / "cur/1700000200.M3.host:2,S"));
    EXPECT_TRUE(fs::exists(root / "cur/1700000100.M2.host:2,S"));
    EXPECT_EQ(box.unread().size(), 1u);
}

TEST(MaildirNames, AddTheSeenFlagInOrder)
{
    // Flags stay in alphabetical order, so S goes after R but before T, and is not added twice.
    EXPECT_EQ(Maildir::readName("1.M.h"), "1.M.h:2,S");
    EXPECT_EQ(Maildir::readName("1.M.h:2,FR"), "1.M.h:2,FRS");
    EXPECT_EQ(Maildir::readName("1.M.h:2,T"), "1.M.h:2,ST");
    EXPECT_EQ(Maildir::readName("1.M.h:2,S"), "1.M.h:2,S");
    EXPECT_TRUE(Maildir::hasSeenFlag("1.M.h:2,RS"));
    EXPECT_FALSE(Maildir::hasSeenFlag("1.M.h:2,R"));
    // An S ahead of the ":2," belongs to the unique name and is no flag.
    EXPECT_FALSE(Maildir::hasSeenFlag("1.S.h"));
    EXPECT_FALSE(Maildir(fs::path("/nonexistent/maildir")).exists());
}

} // namespace
} // namespace tvo
