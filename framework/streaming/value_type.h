// The tag byte in front of every value of a component stream.
#pragma once

#include "framework/classes/enum_info.h"

namespace fw {

Q88_ENUM(TValueType, vaNull, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent, vaFalse,
         vaTrue, vaBinary, vaSet, vaLString, vaNil, vaCollection, vaSingle, vaCurrency, vaDate, vaWString,
         vaInt64, vaUTF8String)

// The prefix byte in front of a class name: high four bits set, flags in the low ones.
enum TFilerFlag : unsigned { ffInherited = 1, ffChildPos = 2, ffInline = 4 };

inline constexpr char kStreamSignature[4] = {'T', 'P', 'F', '0'};
// Component nesting, lists and collections deeper than this are refused as malformed, so that no
// stream can exhaust the stack.
inline constexpr int kMaxStreamNesting = 64;

}  // namespace fw
