#pragma once

#include <QString>

// The pictures a reply template may carry, and where its stored picture may be read from.
namespace reply_picture {

// JPG, JPEG or PNG by its name (any case), and a JPEG or PNG picture by its first bytes.
bool isAccepted(const QString& path);
// An http or https address: the only kind a stored picture is fetched from.
bool isWebAddress(const QString& address);

} // namespace reply_picture
