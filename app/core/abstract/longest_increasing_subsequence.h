#pragma once

#include <vector>

// Marks one longest strictly increasing subsequence of `values`: result[i] is true when
// values[i] belongs to it. O(n log n).
std::vector<bool> longestIncreasingSubsequence(const std::vector<int>& values);
