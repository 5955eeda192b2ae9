/*
 * Passes one fuzz input to fuzz_records::readBody for seven record types, four of which belong to
 * the vault reply.
 */
#include "feature/domain/entities/feature_flag/feature_flag_entity.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "feature/domain/entities/vault/vault_data.h"
#include "feature/domain/entities/vault/vault_meta_data.h"
#include "feature/domain/entities/vault/vault_response.h"
#include "feature/domain/entities/vault/vault_response_data.h"
#include "feature/domain/entities/version/app_version_entity.h"
#include "fuzz_records.h"

// Chat settings, feature flags, the version check and the secret store's reply.
PELNARI_FUZZ_TARGET(records_settings) {
    // The vault types are named one by one, so the inner ones are also read directly from the
    // input.
    fuzz_records::readBody<SettingsEntity, FeatureFlagEntity, AppVersionEntity, VaultResponse,
                           VaultResponseData, VaultData, VaultMetaData>(input);
}
