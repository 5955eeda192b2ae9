/*
 * Builds a second copy of column 0 of a model from its signals and counts the signals by kind, so
 * that a test can compare both rows and counts afterwards. The constructor reads the model once
 * and then connects; from there the signal handlers keep rows up to date. In one thread these
 * connections are direct, so each handler sees the model as it stands when the signal fires.
 * resetCounts starts a new count without touching rows.
 */
#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QObject>

// Replays a list model's signals on a plain list the way a view does: a row is read when it is
// announced (inserted, changed, reset), never afterwards. When the mirror ends up equal to the
// model's target list, the signals described the change exactly.
template <typename T>
class ModelSignalMirror {
public:
    ModelSignalMirror(QAbstractItemModel* model, int role)
        : m_model(model)
        , m_role(role) {
        readAll();
        using Model = QAbstractItemModel;
        QObject::connect(model, &Model::rowsInserted, &m_context,
                         [this](const QModelIndex&, int first, int last) {
                             ++inserts;
                             // Ascending order matters: for rows 1 to 2, row 1 goes in at 1 before
                             // row 2 goes in at 2, so the position exists each time.
                             for (int row = first; row <= last; ++row)
                                 rows.insert(row, read(row));
                         });
        QObject::connect(model, &Model::rowsRemoved, &m_context,
                         [this](const QModelIndex&, int first, int last) {
                             ++removes;
                             rows.remove(first, last - first + 1);
                         });
        QObject::connect(
            model, &Model::rowsMoved, &m_context,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                ++moves;
                const int count = last - first + 1;
                const QList<T> block = rows.mid(first, count);
                rows.remove(first, count);
                // The signal gives destination as an index from before the move, but the block is
                // already taken out here. Moving rows 0 to 1 before row 4 gives 4 - 2 = 2; moving
                // row 3 to 0 keeps 0.
                const int at = destination > first ? destination - count : destination;
                for (int i = 0; i < count; ++i)
                    rows.insert(at + i, block.at(i));
            });
        QObject::connect(model, &Model::dataChanged, &m_context,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                const QList<int>& roles) {
                             ++changes;
                             changedRoles.append(roles);
                             for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                                 rows[row] = read(row);
                         });
        QObject::connect(model, &Model::modelReset, &m_context, [this] {
            ++resets;
            readAll();
        });
        // This signal does not say where each row went, so the whole list is read again.
        QObject::connect(model, &Model::layoutChanged, &m_context, [this] {
            ++layouts;
            readAll();
        });
    }

    void resetCounts() {
        inserts = removes = moves = changes = resets = layouts = 0;
        changedRoles.clear();
    }

    QList<T> rows;
    int inserts = 0;
    int removes = 0;
    int moves = 0;
    int changes = 0;
    int resets = 0;
    int layouts = 0;
    QList<QList<int>> changedRoles;

private:
    T read(int row) const {
        return m_model->data(m_model->index(row, 0), m_role).template value<T>();
    }
    void readAll() {
        rows.clear();
        for (int row = 0; row < m_model->rowCount(); ++row)
            rows.append(read(row));
    }

    QAbstractItemModel* m_model;
    int m_role;
    // Declared last and so destroyed first, which cuts the connections before rows, written by the
    // lambdas, goes away.
    QObject m_context;
};
