#ifndef LIMITERUSBID_H
#define LIMITERUSBID_H

// The USB identity that every limiter model's HID interface carries: the tools
// find limiters by these two IDs alone. Plain C++, for every layer and the simulator.

#include <cstdint>

constexpr uint16_t LIMITER_VENDOR_ID = 0x22F1;
constexpr uint16_t LIMITER_PRODUCT_ID = 0x0010;

#endif // LIMITERUSBID_H
