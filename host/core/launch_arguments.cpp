/*
 * Copies argv without the program's path; a null entry becomes an empty string.
 */
#include "launch_arguments.h"

std::vector<std::string> collectLaunchArguments(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i] ? argv[i] : "");
    return arguments;
}
