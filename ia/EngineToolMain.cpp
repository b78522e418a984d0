// tq4-engine: see EngineTool.h and --help.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "EngineTool.h"

// Turns the command line into options and runs one job, printing the help, building a book or
// answering positions from standard input, whose outcome becomes the exit status.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::string error;
    auto options =
        tq4::tool::parseEngineOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "tq4-engine: " << error << "\nTry 'tq4-engine --help'.\n";
        return 2;
    }
    if (options->help) {
        std::cout << tq4::tool::engineHelp();
        return 0;
    }
    if (!options->makeBook.empty()) return tq4::tool::makeBook(*options, std::cerr);
    if (!options->makePerfectBook.empty()) return tq4::tool::makePerfectBook(*options, std::cerr);
    if (!options->bookNamed && !options->noBook) {
        // The book of the board beside the program, where the build and the package put it.
        std::error_code ec;
        // With the error code passed in, a link that cannot be read does not throw; the book path
        // then stays as parsed and the run goes on.
        const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec)
            options->book =
                (self.parent_path() / tq4::tool::bookFileName(options->width, options->height))
                    .string();
    }
    const int bad = tq4::tool::runEngine(*options, std::cin, std::cout, std::cerr);
    if (bad < 0) std::cerr << "tq4-engine: no positions read\n";
    // The count itself is not returned: three bad lines give 1, while -1, an unreadable book,
    // gives 2 like a bad option.
    return bad == 0 ? 0 : bad < 0 ? 2 : 1;
}
