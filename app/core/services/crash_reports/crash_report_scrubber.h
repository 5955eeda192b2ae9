#pragma once

#include <QString>
#include <QUrl>

// Reports leave the machine: what they say never carries a query string, a token or a
// password.
namespace crash_report_scrubber {

// The address without query, fragment or user info.
QString url(const QUrl& address);
// Free text with every URL's query and fragment cut, bearer tokens, token-like values
// ("eyJ..." web tokens) and "password=", "token: " style values replaced by "[removed]".
QString text(const QString& text);

} // namespace crash_report_scrubber
