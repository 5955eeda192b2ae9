/*
 * Passes the fuzz input to fuzz_records::readBody for a single product and for ProductData.
 */
#include "feature/domain/entities/product/product_data.h"
#include "feature/domain/entities/product/product_entity.h"
#include "fuzz_records.h"

// Products and product pages.
PELNARI_FUZZ_TARGET(records_product) {
    fuzz_records::readBody<ProductEntity, ProductData>(input);
}
