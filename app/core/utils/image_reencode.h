#pragma once

#include <QString>

// The image at `path` again as JPEG at `quality` (0 to 100), in a new file of the
// temporary-files folder whose path is returned; the caller removes it. The picker's only
// compression. Throws std::runtime_error when the image cannot be read or written.
QString reencodeAsJpeg(const QString& path, int quality);
