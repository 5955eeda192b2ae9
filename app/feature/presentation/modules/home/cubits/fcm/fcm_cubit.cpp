/*
 * Only supplies the starting state; nothing here emits another.
 */
#include "cubits/fcm/fcm_cubit.h"

FcmCubit::FcmCubit(QObject* parent)
    : Cubit(FcmState{}, parent) {}
