#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One request the app made, as a report carries it: never a query, fragment or user info.
struct CrashReportBreadcrumb {
    QDateTime time;
    QString method;
    QString url;
    std::optional<int> statusCode;
};

struct CrashReportUser {
    QString id;
    QString email;
    QString name;
};

// One error report before it is filtered and sent. `errorType` is the error's class name.
struct CrashReportEvent {
    QString errorType;
    QString message;
    QList<CrashReportBreadcrumb> breadcrumbs;
    std::optional<CrashReportUser> user;
    QStringList attachments;
};
