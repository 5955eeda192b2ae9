#pragma once

#include <QString>

class AppLocalizations;

// The label of an order status code ("CREATED", "SHIPPED", ...; compared exactly, upper case)
// in the given language; the empty text for any other code.
QString getOrderStatus(const AppLocalizations& texts, const QString& code);
