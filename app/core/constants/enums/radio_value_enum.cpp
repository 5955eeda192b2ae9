/*
 * Converts between the two-way choice and a bool; each function undoes the other.
 */
#include "core/constants/enums/radio_value_enum.h"

bool radioToFlag(RadioValueEnum value) {
    return value == RadioValueEnum::yes;
}

RadioValueEnum radioFromFlag(bool flag) {
    return flag ? RadioValueEnum::yes : RadioValueEnum::no;
}
