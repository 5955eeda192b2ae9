#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

// Optional values as columns of _data() tables, declared once for every test file that uses them.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)
