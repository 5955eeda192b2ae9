#include "core/utils/custom_validate.h"
#include "core/utils/launch_url.h"
#include "fuzz_target.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

// Link detection in a message text: every match lies inside the text, matches come in order
// without overlapping, and each one is judged by the launch rule without failing.
PELNARI_FUZZ_TARGET(message_links) {
    const QString text = QString::fromUtf8(input);
    qsizetype previousEnd = 0;
    auto matches = CustomValidate::urlRegExp().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        fuzz::check(match.capturedStart() >= previousEnd, "link matches overlap");
        fuzz::check(match.capturedEnd() <= text.size(), "a link match ends past the text");
        fuzz::check(match.capturedLength() > 0, "an empty link match");
        previousEnd = match.capturedEnd();
        const QString link = match.captured();
        (void)isLaunchableUrl(QUrl(link));
        (void)isLaunchableUrl(QUrl::fromUserInput(link));
    }
    (void)CustomValidate::isHTML(text);
    (void)CustomValidate::emailRegExp().match(text).hasMatch();
}
