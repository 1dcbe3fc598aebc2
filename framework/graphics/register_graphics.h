// Makes the graphics classes known to the class registry, so that component streams can name
// them (a picture's data names its graphic's class). Safe to call more than once.
#pragma once

namespace fw {

void RegisterGraphicsClasses();

}  // namespace fw
