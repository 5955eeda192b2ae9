#pragma once

#include <vector>

// Counts over positions with O(log n) updates, prefix sums and "position of the k-th unit".
// The list model uses it to know where a row stands while rows move around it.
class FenwickTree {
public:
    // Builds the tree over the given counts in linear time.
    explicit FenwickTree(const std::vector<int>& counts)
        : m_tree(counts.size() + 1, 0) {
        const int size = static_cast<int>(counts.size());
        for (int i = 1; i <= size; ++i) {
            m_tree[i] += counts[i - 1];
            m_total += counts[i - 1];
            const int parent = i + (i & -i);
            if (parent <= size)
                m_tree[parent] += m_tree[i];
        }
        while (m_highBit * 2 <= size)
            m_highBit *= 2;
    }

    int total() const { return m_total; }

    void add(int position, int delta) {
        m_total += delta;
        for (int i = position + 1; i < static_cast<int>(m_tree.size()); i += i & -i)
            m_tree[i] += delta;
    }

    // The sum of the counts before `end`.
    int prefixSum(int end) const {
        int sum = 0;
        for (int i = end; i > 0; i -= i & -i)
            sum += m_tree[i];
        return sum;
    }

    // The position holding the k-th unit (0-based), for 0 <= k < total(); counts are 0 or 1.
    int findKth(int k) const {
        int position = 0;
        for (int step = m_highBit; step > 0; step /= 2) {
            const int next = position + step;
            if (next < static_cast<int>(m_tree.size()) && m_tree[next] <= k) {
                position = next;
                k -= m_tree[next];
            }
        }
        return position;
    }

private:
    std::vector<int> m_tree; // 1-based
    int m_total = 0;
    int m_highBit = 1;
};
