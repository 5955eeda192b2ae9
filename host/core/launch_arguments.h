#pragma once

#include <string>
#include <vector>

// The program's arguments after its own path, in order, as UTF-8: what the application gets
// as its entry arguments and what a second start hands over. This form reads them from
// `main`'s argv, which is UTF-8 on the systems that use it; Windows reads the wide command
// line instead (win32/command_line_arguments.h).
std::vector<std::string> collectLaunchArguments(int argc, const char* const* argv);
