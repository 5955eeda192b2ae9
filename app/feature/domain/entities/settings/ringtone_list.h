#pragma once

#include "feature/domain/entities/settings/ringtone_entity.h"

#include <QList>
#include <optional>

// The ringtones a user can choose, in the order the settings offer them: the system's own
// sound first (empty id, no file), then the seven bundled sounds.
const QList<RingtoneEntity>& ringtoneList();

// The first ringtone with that id; none for no id or an unknown one.
std::optional<RingtoneEntity> ringtoneFor(const std::optional<QString>& id);
