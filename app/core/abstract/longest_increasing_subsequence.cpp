/*
 * Scans the values once, keeping the best tail for each run length and a link to each element's
 * predecessor, then follows the links back.
 */
#include "core/abstract/longest_increasing_subsequence.h"

#include <algorithm>

std::vector<bool> longestIncreasingSubsequence(const std::vector<int>& values) {
    const int size = static_cast<int>(values.size());
    // tails[k]: position of the smallest value ending an increasing run of length k + 1.
    std::vector<int> tails;
    std::vector<int> previous(size, -1);
    for (int i = 0; i < size; ++i) {
        // An equal value replaces its own tail instead of extending it, which keeps the run
        // strictly increasing.
        const auto place =
            std::lower_bound(tails.begin(), tails.end(), values[i],
                             [&](int position, int value) { return values[position] < value; });
        if (place != tails.begin())
            previous[i] = *(place - 1);
        if (place == tails.end())
            tails.push_back(i);
        else
            *place = i;
    }
    std::vector<bool> inSequence(size, false);
    // The tails alone may be out of order: 2, 3, 1 leaves positions 2, 1, while the links give 1,
    // 0.
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[i])
        inSequence[i] = true;
    return inSequence;
}
