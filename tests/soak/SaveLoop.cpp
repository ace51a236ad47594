// Saves a mid-race game again and again to one path, for the kill-during-save soak.
//   save_loop --versions DIR   writes the two versions it alternates to DIR/a.tvo and DIR/b.tvo
//   save_loop --check FILE     exit 0 when the game reader opens FILE
//   save_loop FILE             saves version a, prints "saved", then b, a, b... until killed
#include "game/files/FatalErrorHook.h"
#include "game/files/GameFileReader.h"
#include "game/files/GameFileWriter.h"
#include "game/files/RaceState.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "support/FixturePaths.h"
#include "support/QuietGameFileHost.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace tvo::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* FixtureGame = "games/round3-move-wait.tvo";

class RowsHost final : public QuietGameFileHost {
public:
    void setGameLogRows(std::vector<GameLogRow> rows) override { this->rows = std::move(rows); }
    std::vector<GameLogRow> rows;
};

// Any message box means the file was not a sound game.
class CountingBoxes final : public MessageBoxPort {
public:
    int MsgBox(const std::string& prompt, int, const std::string& title) override
    {
        std::cerr << title << ": " << prompt << "\n";
        ++shown;
        return vbOK;
    }
    int shown = 0;
};

class NoteFatalError final : public FatalErrorHook {
public:
    void endAfterFatalError() override { ended = true; }
    bool ended = false;
};

struct OpenedGame {
    RaceState race;
    std::vector<GameLogRow> rows;
    bool ok = false;
};

OpenedGame open(const fs::path& file)
{
    OpenedGame game;
    RowsHost host;
    CountingBoxes boxes;
    NoteFatalError fatal;
    GameFileReader reader(Paths(dataPath(""), fs::temp_directory_path() / "tvo-soak-user",
                                [](const fs::path&) { return false; }),
                          boxes, fatal, host);
    game.ok = reader.GameFileOpen(game.race, file) == GameFileOpenResult::Opened && boxes.shown == 0 && !fatal.ended;
    game.rows = std::move(host.rows);
    return game;
}

// The two versions: the game as opened, and the same game with its last log row left out.
std::vector<GameLogRow> rowsOf(const OpenedGame& game, int version)
{
    std::vector<GameLogRow> rows = game.rows;
    if (version == 1 && !rows.empty()) rows.pop_back();
    return rows;
}

int saveForever(const OpenedGame& game, const fs::path& target)
{
    RowsHost host;
    for (unsigned n = 0;; ++n) {
        const SaveResult saved = GameFileSave(target, game.race, rowsOf(game, static_cast<int>(n % 2)), host);
        if (!saved) {
            std::cerr << saved.error << "\n";
            return 1;
        }
        if (n == 0) std::cout << "saved" << std::endl;
    }
}

int run(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--check") return open(argv[2]).ok ? 0 : 1;
    const OpenedGame game = open(fixturePath(FixtureGame));
    if (!game.ok || game.rows.size() < 2) {
        std::cerr << "the fixture game does not open\n";
        return 2;
    }
    if (argc == 3 && std::string(argv[1]) == "--versions") {
        RowsHost host;
        for (int v = 0; v < 2; ++v)
            if (!GameFileSave(fs::path(argv[2]) / (v == 0 ? "a.tvo" : "b.tvo"), game.race, rowsOf(game, v), host)) return 1;
        return 0;
    }
    if (argc == 2) return saveForever(game, argv[1]);
    std::cerr << "usage: save_loop --versions DIR | --check FILE | FILE\n";
    return 2;
}

} // namespace
} // namespace tvo::test

int main(int argc, char** argv) { return tvo::test::run(argc, argv); }
