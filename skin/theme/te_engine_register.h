// Makes the theme list, engine and link known to the class registry, so window descriptions can
// hold them. Safe to call more than once; the theme manager calls it when it is made.
#pragma once

namespace te {

void RegisterThemeComponents();

}  // namespace te
