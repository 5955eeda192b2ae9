/*
 * Holds rows in the order they were added and finds one by scanning for its id. Loading uses the
 * same insertion as new rows, which moves the id counter past each integer id it meets. Removal
 * leaves the counter alone, so a deleted id is not handed out again before the next load.
 */
#include "world/json_table.h"

void JsonTable::load(const QJsonArray& rows) {
    m_rows.clear();
    m_nextId = 1;
    for (const QJsonValue& row : rows)
        insert(row.toObject());
}

QList<QJsonObject> JsonTable::where(const Predicate& keep) const {
    QList<QJsonObject> out;
    for (const QJsonObject& row : m_rows) {
        if (keep(row))
            out.append(row);
    }
    return out;
}

bool JsonTable::sameId(const QJsonValue& a, const QJsonValue& b) {
    // A number and a text do not match, so 7 does not find "7".
    if (a.isDouble() && b.isDouble())
        return a.toInteger() == b.toInteger();
    if (a.isString() && b.isString())
        return a.toString() == b.toString();
    return false;
}

QJsonObject* JsonTable::find(const QJsonValue& id) {
    for (QJsonObject& row : m_rows) {
        if (sameId(row.value(m_idKey), id))
            return &row;
    }
    return nullptr;
}

const QJsonObject* JsonTable::find(const QJsonValue& id) const {
    return const_cast<JsonTable*>(this)->find(id);
}

QJsonObject JsonTable::insert(QJsonObject row) {
    const QJsonValue id = row.value(m_idKey);
    // After id 41 the counter is at least 42; a lower id later does not pull it back.
    if (id.isDouble())
        m_nextId = std::max(m_nextId, id.toInteger() + 1);
    else if (id.isNull() || id.isUndefined())
        row.insert(m_idKey, m_nextId++);
    m_rows.append(row);
    return row;
}

bool JsonTable::remove(const QJsonValue& id) {
    return removeWhere([&](const QJsonObject& row) { return sameId(row.value(m_idKey), id); }) > 0;
}

int JsonTable::removeWhere(const Predicate& drop) {
    return int(m_rows.removeIf(drop));
}
