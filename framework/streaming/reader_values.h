// Helpers shared by the reader's value and component code.
#pragma once

#include "framework/classes/exceptions.h"
#include "framework/streaming/value_type.h"

namespace fw::reader_detail {

[[noreturn]] inline void InvalidValue() { throw EConvertError(msg::kInvalidPropertyValue); }

inline bool IsIntegerTag(TValueType t) { return t == vaInt8 || t == vaInt16 || t == vaInt32 || t == vaInt64; }

}  // namespace fw::reader_detail
