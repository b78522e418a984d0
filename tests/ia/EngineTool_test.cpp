// tq4-engine: its line handling called directly (bad lines never stop the run, every line
// gets exactly one output line), and the program itself run as a process.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "EngineTool.h"
#include "GameRecord.h"
#include "PerfectBook.h"
#include "Solver.h"

namespace tq4::tool {
namespace {

struct ToolRun {
    int bad;
    std::string out, err;
};

ToolRun run(const std::vector<std::string>& args, const std::string& input) {
    std::string error;
    const auto options = parseEngineOptions(args, error);
    EXPECT_TRUE(options) << error;
    if (!options) return {-1, "", error};
    std::istringstream in(input);
    std::ostringstream out, err;
    const int bad = runEngine(*options, in, out, err);
    return {bad, out.str(), err.str()};
}

// Each bad line gets an error naming its line number and an empty output line, and the
// good line after it is still answered: the tool neither stops nor loses its place.
TEST(EngineTool, BadLinesAreReportedAndSkipped) {
    const std::string late = "2252576253462244111563365343671351441";
    struct Case {
        const char* name;
        std::string line;
        const char* why;  // part of the error message
    };
    const Case cases[] = {
        {"empty", "", "empty line"},
        {"200 characters", std::string(200, '4'), "column is full"},
        {"a column past the board", "448", "past the board"},
        {"letters past the tenth column", "44x5", "past the board"},
        {"an unknown character", "44#5", "not a column"},
        {"a space", "44 5", "not a column"},
        {"a byte outside ASCII", "44\xff", "0xff"},
        {"a finished game", "4455667", "the game is over"},
        {"a move after the game ended", "44556671", "the game is over"},
        {"a full column", "4444444", "column is full"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run({"--board", "7x6"}, c.line + "\n" + late + "\n");
        EXPECT_EQ(r.bad, 1) << c.name;
        EXPECT_EQ(r.out, "\n" + late + " -1\n") << c.name;
        EXPECT_NE(r.err.find("line 1:"), std::string::npos) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << c.name << ": " << r.err;
        EXPECT_EQ(r.err.find("line 2"), std::string::npos) << c.name << ": " << r.err;
    }
}

// A game the window saved reads as the position it reached: its header lines are comments,
// each answered by an empty line and no error.
TEST(EngineTool, ReadsASavedGameAsItsPosition) {
    GameRecord game;
    game.board = {7, 6};
    game.players[kYellow] = {true, "Difficile"};
    const std::string late = "2252576253462244111563365343671351441";
    for (const char c : late) game.columns.push_back(GameRecord::columnOf(c));
    const std::string text = game.write();
    const auto lines = std::count(text.begin(), text.end(), '\n');
    const ToolRun r = run({"--board", "7x6"}, text);
    EXPECT_EQ(r.bad, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.substr(0, std::size_t(lines - 1)), std::string(std::size_t(lines - 1), '\n'));
    EXPECT_EQ(r.out.substr(std::size_t(lines - 1)), late + " -1\n");
}

// The modes on 7 x 6, where every score is known: strong, weak and one score per column.
TEST(EngineTool, ModesPrintTheirFormats) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::string output;
    };
    const std::string early = "52753311433677442422121";
    const std::string late = "2252576253462244111563365343671351441";  // columns 1 to 5 full
    const Case cases[] = {
        {"strong", {"--board", "7x6"}, early + "\n" + late + "\n", early + " 8\n" + late + " -1\n"},
        {"weak", {"--board", "7x6", "--weak"}, early + "\n", early + " 1\n"},
        {"analyze", {"--board", "7x6", "--analyze"}, early + "\n", early + " 2 3 7 7 8 7 2\n"},
        {"analyze marks full columns",
         {"--board", "7x6", "--analyze"},
         late + "\n",
         late + " . . . . . -1 -2\n"},
        // The first moves from the perfect player's book, at once.
        {"analyze the empty board and the first move",
         {"--board", "7x6", "--analyze"},
         "\n4\n",
         " -2 -1 0 1 0 -1 -2\n4 -4 -2 -2 -1 -2 -2 -4\n"},
        {"a full board is a draw", {"--board", "4x1"}, "1234\n", "1234 0\n"},
        {"perfetto opens in the centre", {"--board", "7x6", "--level", "perfetto"}, "\n", " 4\n"},
        {"level plays the win", {"--level", "difficile"}, "1A1A1A\n", "1A1A1A 1\n"},
        // Column 5 scores 8, the others 7 at most (see "analyze" above).
        {"difficile on 7x6 plays the quickest win",
         {"--board", "7x6", "--level", "difficile"},
         early + "\n",
         early + " 5\n"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args, c.input);
        EXPECT_EQ(r.bad, 0) << c.name << ": " << r.err;
        EXPECT_EQ(r.out, c.output) << c.name;
    }
}

// A budget too short for the position prints the best column and an estimate marked as
// not proven, in the form --help describes.
TEST(EngineTool, UnsolvedInTimeIsMarkedAsNotProven) {
    const ToolRun r = run({"--time-ms", "20"}, "55\n");
    ASSERT_EQ(r.bad, 0) << r.err;
    ASSERT_EQ(r.out.rfind("55 ? ", 0), 0u) << r.out;
    std::istringstream rest(r.out.substr(5));
    char column = 0;
    int estimate = 0;
    ASSERT_TRUE(rest >> column >> estimate) << r.out;
    EXPECT_TRUE((column >= '1' && column <= '9') || column == 'A') << r.out;
}

// With --level an empty line is the empty board, and on any board Difficile plays.
TEST(EngineTool, LevelTakesTheEmptyBoard) {
    const ToolRun empty = run({"--board", "7x6", "--level", "difficile"}, "\n");
    EXPECT_EQ(empty.bad, 0) << empty.err;
    ASSERT_EQ(empty.out.size(), 3u) << empty.out;
    EXPECT_EQ(empty.out[0], ' ');
    EXPECT_TRUE(empty.out[1] >= '1' && empty.out[1] <= '7') << empty.out;
}

TEST(EngineTool, RefusesBadOptions) {
    const std::vector<std::string> bad[] = {
        {"--board", "7"},
        {"--board", "7x0"},
        {"--board", "20x6"},
        {"--board", "64x1x"},
        {"--time-ms", "0"},
        {"--time-ms", "x"},
        {"--level", "hard"},
        {"--level", "medio", "--weak"},
        {"--level", "perfetto", "--board", "8x7"},
        {"--frobnicate"},
        {"--board"},
        {"--book"},
        {"--book", "b", "--no-book"},
        {"--make-book", "b", "--level", "difficile"},
        {"--make-book", "b", "--board", "10x10"},
        {"--make-book", "b", "--board", "4x4", "--book-moves", "17"},
        {"--book-moves", "-1"},
        {"--threads", "0"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parseEngineOptions(args, error))
            << args[0] << ' ' << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(error.empty());
    }
}

// The program run in a scratch folder of its own (its working directory), the
// standard input a file there; the standard outputs are kept for the checks.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~ProgramFolder() { std::filesystem::remove_all(dir_); }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    // The exit status of `tq4-engine ARGS` reading `input`, -1 when it did not exit.
    int run(const std::string& args, const std::string& input, std::string& out,
            std::string& err) const {
        std::ofstream(dir_ / "in") << input;
        const std::string command = "cd '" + dir_.string() + "' && '" + TQ4_ENGINE_PATH + "' " +
                                    args + " < in > out 2> err";
        const int status = std::system(command.c_str());
        std::ifstream o(dir_ / "out"), e(dir_ / "err");
        out.assign(std::istreambuf_iterator<char>(o), {});
        err.assign(std::istreambuf_iterator<char>(e), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::filesystem::path dir_;
};

// The program itself: exit status 0 when every line is good, 1 after a bad one, 2 on a bad
// option, and the outputs as the functions give them.
TEST(EngineToolProcess, ExitStatusAndStreams) {
    const ProgramFolder folder("tq4-engine-test");
    std::string out, err;
    const std::string late = "2252576253462244111563365343671351441";
    EXPECT_EQ(folder.run("--board 7x6", late + "\n", out, err), 0);
    EXPECT_EQ(out, late + " -1\n");
    EXPECT_EQ(folder.run("--board 7x6 --weak", late + "\n--\n" + late + "\n", out, err), 1);
    EXPECT_EQ(out, late + " -1\n\n" + late + " -1\n");
    EXPECT_NE(err.find("line 2:"), std::string::npos) << err;
    EXPECT_EQ(folder.run("--board 99x99", "", out, err), 2);
    EXPECT_NE(err.find("--board"), std::string::npos) << err;
    EXPECT_EQ(folder.run("--help", "", out, err), 0);
    EXPECT_NE(out.find("--time-ms"), std::string::npos);
}

// The perfect player's book of a small board: written whole, every entry's score the
// solver's, and it reads back.
TEST(EngineToolProcess, MakesThePerfectPlayersBook) {
    const ProgramFolder folder("tq4-engine-perfect-book");
    std::string out, err;
    ASSERT_EQ(folder.run("--board 5x4 --make-perfect-book small.tq4perf --threads 2 --leaf-ms 1",
                         "", out, err),
              0)
        << err;
    EXPECT_NE(err.find("small.tq4perf:"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(folder.dir() / "small.tq4perf.part"));
    std::ifstream in(folder.dir() / "small.tq4perf", std::ios::binary);
    std::string error;
    const auto book = engine::PerfectBook::read(in, error);
    ASSERT_TRUE(book) << error;
    EXPECT_GT(book->size(), 0u);
    const engine::Geometry<std::uint64_t> g(5, 4);
    engine::Solver<std::uint64_t> solver(g, 16);
    const engine::Position<std::uint64_t> empty(g);
    ASSERT_TRUE(book->find(empty));
    EXPECT_EQ(book->find(empty)->score, *solver.solve(empty, false));
    EXPECT_EQ(folder.run("--make-perfect-book a --make-book b", "", out, err), 2);
}

// A book the tool makes is the book it then plays from; one named but missing or broken
// stops it before any position, and Difficile on 7 x 6 finds its book beside the program.
TEST(EngineToolProcess, MakesAndReadsBooks) {
    const ProgramFolder folder("tq4-engine-book");
    std::string out, err;
    ASSERT_EQ(folder.run("--board 5x4 --make-book small.tq4book --book-moves 6 --threads 2", "",
                         out, err),
              0)
        << err;
    EXPECT_NE(err.find("small.tq4book:"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(folder.dir() / "small.tq4book.part"));
    EXPECT_EQ(folder.run("--board 5x4 --level difficile --book small.tq4book", "\n33\n", out, err),
              0)
        << err;
    EXPECT_EQ(out.size(), 8u) << out;  // " C\n33 C\n"
    EXPECT_EQ(folder.run("--board 7x6 --level difficile --book small.tq4book", "\n", out, err), 2);
    EXPECT_NE(err.find("not of the board"), std::string::npos) << err;
    EXPECT_EQ(folder.run("--board 5x4 --level difficile --book missing.tq4book", "\n", out, err),
              2);
    EXPECT_NE(err.find("cannot be opened"), std::string::npos) << err;
    std::ofstream(folder.dir() / "broken.tq4book") << "TQ4BOOK1 and then nonsense";
    EXPECT_EQ(folder.run("--board 5x4 --level difficile --book broken.tq4book", "\n", out, err), 2);
    EXPECT_EQ(out, "");
    // After 1 3 2 5 only the fourth column keeps the draw, which the search alone misses.
    EXPECT_EQ(folder.run("--board 7x6 --level difficile", "1325\n", out, err), 0) << err;
    EXPECT_EQ(out, "1325 4\n");
}

}  // namespace
}  // namespace tq4::tool
