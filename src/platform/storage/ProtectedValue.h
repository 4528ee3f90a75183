#pragma once

#include <bit>
#include <cstdint>

#include "platform/core/Json.h"

namespace ct {

/// A number that never lies in memory as itself, so that a memory editor does not find it. It is used as a plain one.
template <class T>
class ProtectedValue {
public:
    ProtectedValue(T value = 0) : mask(NextMask()), masked(std::bit_cast<uint32_t>(value) ^ mask) {}

    operator T() const { return std::bit_cast<T>(masked ^ mask); }
    T Value() const { return *this; }
    ProtectedValue& operator+=(T amount) { return *this = Value() + amount; }
    ProtectedValue& operator-=(T amount) { return *this = Value() - amount; }

    Json ToJson() const { return Value(); }
    void FromJson(const Json& json) {
        if constexpr (std::is_integral_v<T>) {
            *this = json.Int(Value());
        } else {
            *this = json.Float(Value());
        }
    }

private:
    static uint32_t NextMask() {
        static uint32_t last = 0x5bd1e995;
        return last = last * 1664525 + 1013904223;
    }

    uint32_t mask;
    uint32_t masked;
};

using ProtectedInt = ProtectedValue<int>;
using ProtectedFloat = ProtectedValue<float>;

}  // namespace ct
