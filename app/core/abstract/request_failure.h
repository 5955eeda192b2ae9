#pragma once

#include <QString>
#include <exception>
#include <optional>

// The general texts of a failed request, for a failure without a text of its own.
enum class RequestFailureText { unknown, outcomeUnknown, noFileDialog, sessionEnded };

// A failed request as a state holder shows it: the text for the user and the server's status
// code when the backend sent one.
struct RequestFailure {
    QString message;
    std::optional<int> statusCode;
    // False for failures that point at a fault of ours or of the backend's format (a reply that
    // does not decode, a store error): those are logged as well.
    bool expected = true;
    // True when `message` is the server's or the transport's own text, not the general one:
    // some holders put a fixed text of their own in place of the general one.
    bool ownText = false;
    // The request changed data and its answer was lost after it may have reached the server
    // (UnknownOutcomeError): the change may be stored. `message` then says so; holders show it
    // as unknown, not as failed, and read back before sending again.
    bool outcomeUnknown = false;
    // The server refused (with or without a text of its own); transport and local failures
    // are not the server's. Some holders treat a refusal apart from everything else.
    bool fromServer = false;

    // The server's own text, when the server refused and said why.
    std::optional<QString> serverMessage() const {
        return fromServer && ownText ? std::optional(message) : std::nullopt;
    }
    // The server's text when it sent one, else `fixedText`.
    QString serverMessageOr(const QString& fixedText) const {
        return serverMessage().value_or(fixedText);
    }

    // ServerException keeps the server's or the transport's text, UnknownOutcomeError gives
    // the text of an unknown outcome, SessionEndedError the text of an ended session (with the
    // server's status), FileDialogUnavailable says that no file dialog could be opened; any
    // other error gives the general text of the current language.
    static RequestFailure from(std::exception_ptr error);

    // Where the general texts come from. Presentation installs its own at start; until then
    // each is looked up by its id in the installed translation.
    using TextSource = QString (*)(RequestFailureText text);
    static void setTextSource(TextSource source);

    bool operator==(const RequestFailure&) const = default;
};
