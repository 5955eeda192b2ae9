#pragma once

#include <string>
#include <vector>

// The process's arguments after the program path, from the wide command line, each as UTF-8.
// An argument that is not valid UTF-16 keeps its place as an empty string; a command line
// that cannot be split gives no arguments.
std::vector<std::string> collectCommandLineArguments();
