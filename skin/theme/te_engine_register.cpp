/*
 * Hands the list, engine, link, collection and stream item classes to the framework class registry
 * in one call.
 */
#include "skin/theme/te_engine_register.h"

#include "framework/classes/class_registry.h"
#include "skin/theme/te_engine_engine.h"
#include "skin/theme/te_engine_link.h"
#include "skin/theme/te_engine_list.h"

namespace te {

void RegisterThemeComponents() {
  fw::RegisterClassesOf<TTeThemeList, TTeThemeEngine, TTeThemeLink, TTeThemeCollection, TTeThemeStream>();
}

}  // namespace te
