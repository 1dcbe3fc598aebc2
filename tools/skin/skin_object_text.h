// Skin objects as text for people: the component text form of each object without its "Objects"
// value, with its children written as nested objects instead, and the stored properties of one
// object as (stream name, value text) pairs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "skin/skins/se_skin_object.h"

namespace q88skin {

using TPropertyTexts = std::vector<std::pair<std::string, std::string>>;

// Every property the object's component stream stores, in stream order, valued by the text the
// component text form writes (values spread over several lines are joined by one blank). The
// children ("Objects") are left out.
TPropertyTexts StoredProperties(const se::TSeSkinObject& object);

// The object and its subtree as nested component text, indented by `indent` spaces.
std::string NestedObjectText(const se::TSeSkinObject& object, int indent = 0);

// Reads text made by NestedObjectText (any number of top-level objects, one after another) back
// into objects. Raises fw::EParserError ("Line N: ...") for malformed text, fw::EReadError for
// unknown classes or nesting deeper than the skin readers allow.
std::vector<std::unique_ptr<se::TSeSkinObject>> ParseNestedObjects(std::string_view text, int first_line = 1);

}  // namespace q88skin
