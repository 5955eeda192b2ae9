// Orders, products, vouchers and stickers.
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/remote_data_source_impl.h"
#include "feature/data/remote/remote_reply.h"
#include "feature/domain/entities/order/order_detail_entity.h"
#include "feature/domain/entities/order/order_detail_param.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/order/order_param.h"
#include "feature/domain/entities/product/product_data.h"
#include "feature/domain/entities/product/product_param.h"
#include "feature/domain/entities/sticker/sticker_entity.h"
#include "feature/domain/entities/voucher/voucher_param.h"
#include "feature/domain/entities/voucher/voucher_response_entity.h"

namespace reply = remote_reply;

// The endpoint call is made here and its task moves into reply::read, so this function is no
// coroutine itself and does not touch param after it returns.
QCoro::Task<QList<OrderEntity>> RemoteDataSourceImpl::getOrders(const OrderParam& param) {
    return reply::read(m_api.getOrders(param), &reply::dataList<OrderEntity>);
}

// A detail must come as an object under "data": where getOrders turns a null "data" into an empty
// list, the same reply fails here with a JsonTypeError.
QCoro::Task<OrderDetailEntity> RemoteDataSourceImpl::getOrderDetail(const OrderDetailParam& param) {
    return reply::read(m_api.getDetailOrder(param), &reply::dataRecord<OrderDetailEntity>);
}

// ProductData gets the whole body, so its fromJson can also reach keys that stand beside "data".
QCoro::Task<ProductData> RemoteDataSourceImpl::getProducts(const ProductParam& param) {
    return reply::read(m_api.getProducts(param), &reply::whole<ProductData>);
}

// Read from the top level like getProducts; dataRecord would hand fromJson the inner object
// instead.
QCoro::Task<VoucherResponseEntity> RemoteDataSourceImpl::getVouchers(const VoucherParam& param) {
    return reply::read(m_api.getVouchers(param), &reply::whole<VoucherResponseEntity>);
}

QCoro::Task<QList<StickerEntity>> RemoteDataSourceImpl::getStickers(qint64 channelId) {
    return reply::read(m_api.getStickers(channelId), &reply::dataList<StickerEntity>);
}
