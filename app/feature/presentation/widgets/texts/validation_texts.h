#pragma once

#include "core/utils/custom_validate.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class AppLocalizations;

// The message of a broken input rule in the language of `l10n`; none for a valid value.
QString validationText(ValidationError error, const AppLocalizations& l10n);
std::optional<QString> validationText(std::optional<ValidationError> error,
                                      const AppLocalizations& l10n);
QStringList validationTexts(const QList<ValidationError>& errors, const AppLocalizations& l10n);
