// tq4-engine: see EngineTool.h and --help.

#include <iostream>
#include <string>
#include <vector>

#include "EngineTool.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::string error;
    const auto options =
        tq4::tool::parseEngineOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "tq4-engine: " << error << "\nTry 'tq4-engine --help'.\n";
        return 2;
    }
    if (options->help) {
        std::cout << tq4::tool::engineHelp();
        return 0;
    }
    return tq4::tool::runEngine(*options, std::cin, std::cout, std::cerr) == 0 ? 0 : 1;
}
