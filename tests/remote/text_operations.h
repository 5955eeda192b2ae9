#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>

class RemoteDataSource;

// How an operation reads the reply's "message".
enum class MessageRule {
    // Must be a text.
    required,
    // The empty text when absent or null, otherwise it must be a text.
    orEmpty,
    // Absent, null, empty or "null" give the empty text; any other value its text form.
    lenient,
};

// One operation that answers with the reply's "message", as the app calls it on the seeded
// world, with the route it reaches and the text the fake backend answers there.
struct TextOperation {
    QByteArray name;
    QByteArray method;
    QString route;
    MessageRule rule;
    std::function<QCoro::Task<QString>(RemoteDataSource&)> call;
    QString backendText;
};

const QList<TextOperation>& textOperations();
