/*
 * Splits the process's wide command line by the system's own quoting rules and converts what
 * follows the program path to UTF-8.
 */
#include "command_line_arguments.h"

#include "wide_to_utf8.h"

#include "windows_api.h"

#include <shellapi.h>

std::vector<std::string> collectCommandLineArguments() {
    int count = 0;
    wchar_t** split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!split)
        return {};
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(wideToUtf8(split[i]));
    // The split array and its strings are one block that the caller owns, so this single call
    // frees both.
    LocalFree(split);
    return arguments;
}
