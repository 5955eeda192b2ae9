#pragma once

#include <QJsonValue>
#include <QString>

// The text form of a loosely typed JSON value, as the backend's values are shown and compared:
// a text as it is, true/false, an integer in decimal digits, a number with a fraction in its
// shortest form with at least one decimal ("812.5", never "812"), null and absent as "null",
// lists as "[a, b]" and maps as "{key: value}".
namespace json_text_form {

QString of(const QJsonValue& value);

// A JSON number alone. Qt's JSON keeps a whole number as an integer, so 812 and 812.0 both
// arrive as the integer 812.
QString ofNumber(const QJsonValue& number);

} // namespace json_text_form
