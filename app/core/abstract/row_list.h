#pragma once

#include <QList>
#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

// A list of immutable rows, each shared between the copies of the list. Copying a list, moving
// a row or replacing one costs a pointer per row rather than a copy of every field, and two
// lists tell a row they share apart from a changed one without comparing its fields. A state
// that holds thousands of large records and changes one row at a time keeps them here.
template <typename T>
class RowList {
    using Row = std::shared_ptr<const T>;
    using Rows = QList<Row>;

public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = qsizetype;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        explicit const_iterator(typename Rows::const_iterator at)
            : m_at(at) {}
        reference operator*() const { return **m_at; }
        pointer operator->() const { return m_at->get(); }
        reference operator[](difference_type n) const { return *m_at[n]; }
        const_iterator& operator++() { return ++m_at, *this; }
        const_iterator operator++(int) { return const_iterator(m_at++); }
        const_iterator& operator--() { return --m_at, *this; }
        const_iterator operator--(int) { return const_iterator(m_at--); }
        const_iterator& operator+=(difference_type n) { return m_at += n, *this; }
        const_iterator& operator-=(difference_type n) { return m_at -= n, *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b) {
            return a.m_at - b.m_at;
        }
        friend bool operator==(const_iterator a, const_iterator b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const_iterator a, const_iterator b) { return a.m_at <=> b.m_at; }

    private:
        typename Rows::const_iterator m_at;
    };

    RowList() = default;
    RowList(const QList<T>& items) { // NOLINT: a plain list converts implicitly
        m_rows.reserve(items.size());
        for (const T& item : items)
            m_rows.append(std::make_shared<const T>(item));
    }

    qsizetype size() const { return m_rows.size(); }
    qsizetype count() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const T& at(qsizetype i) const { return *m_rows.at(i); }
    const T& operator[](qsizetype i) const { return *m_rows.at(i); }
    const T& first() const { return *m_rows.first(); }
    const T& last() const { return *m_rows.last(); }
    const_iterator begin() const { return const_iterator(m_rows.cbegin()); }
    const_iterator end() const { return const_iterator(m_rows.cend()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    QList<T> toList() const {
        QList<T> items;
        items.reserve(size());
        for (const T& item : *this)
            items.append(item);
        return items;
    }

    // Rows [pos, pos + len) as a list sharing the row objects; len -1 means to the end.
    RowList mid(qsizetype pos, qsizetype len = -1) const {
        RowList part;
        part.m_rows = m_rows.mid(pos, len);
        return part;
    }

    // Whether both lists are one storage (nothing changed in between).
    bool isSharedWith(const RowList& other) const { return m_rows.isSharedWith(other.m_rows); }
    // Whether row i of this list and row j of the other are the one row object: unchanged.
    bool sameRow(qsizetype i, const RowList& other, qsizetype j) const {
        return m_rows.at(i) == other.m_rows.at(j);
    }

    void reserve(qsizetype n) { m_rows.reserve(n); }
    void clear() { m_rows.clear(); }
    void append(T item) { m_rows.append(std::make_shared<const T>(std::move(item))); }
    void append(const QList<T>& items) {
        m_rows.reserve(size() + items.size());
        for (const T& item : items)
            append(item);
    }
    // Appends row i of another list as the same row object (it stays unchanged).
    void appendShared(const RowList& other, qsizetype i) { m_rows.append(other.m_rows.at(i)); }
    void prepend(T item) { m_rows.prepend(std::make_shared<const T>(std::move(item))); }
    void insert(qsizetype i, T item) {
        m_rows.insert(i, std::make_shared<const T>(std::move(item)));
    }
    void replace(qsizetype i, T item) {
        m_rows.replace(i, std::make_shared<const T>(std::move(item)));
    }
    void removeAt(qsizetype i) { m_rows.removeAt(i); }
    // Moves row `from` to position `to`, keeping the row object.
    void move(qsizetype from, qsizetype to) { m_rows.move(from, to); }
    // Keeps the first n rows.
    void resize(qsizetype n) {
        if (n < size())
            m_rows.resize(n);
    }
    template <typename Pred>
    qsizetype removeIf(Pred pred) {
        return m_rows.removeIf([&pred](const Row& row) { return pred(*row); });
    }
    // Replaces every row `change` gives a new value for (a std::optional<T>).
    template <typename Change>
    void updateEach(Change change) {
        for (qsizetype i = 0; i < size(); ++i)
            if (auto next = change(at(i)))
                replace(i, std::move(*next));
    }
    // Orders the rows by a key read once per row; rows with equal keys keep their order.
    template <typename KeyOf, typename Less>
    void stableSortByKey(KeyOf keyOf, Less less) {
        using K = decltype(keyOf(std::declval<const T&>()));
        std::vector<std::pair<K, Row>> keyed;
        keyed.reserve(static_cast<size_t>(size()));
        for (const Row& row : std::as_const(m_rows))
            keyed.emplace_back(keyOf(*row), row);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [&less](const auto& a, const auto& b) { return less(a.first, b.first); });
        Rows sorted;
        sorted.reserve(size());
        for (auto& [key, row] : keyed)
            sorted.append(std::move(row));
        m_rows = std::move(sorted);
    }
    template <typename Less>
    void stableSort(Less less) {
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [&less](const Row& a, const Row& b) { return less(*a, *b); });
    }

    friend bool operator==(const RowList& a, const RowList& b) {
        if (a.size() != b.size())
            return false;
        if (a.isSharedWith(b))
            return true;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a.m_rows.at(i) != b.m_rows.at(i) && !(*a.m_rows.at(i) == *b.m_rows.at(i)))
                return false;
        return true;
    }

private:
    Rows m_rows;
};
