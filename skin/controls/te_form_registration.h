// Makes the form skinner known to the program: its classes for window descriptions, and the
// painter that gives a form's children the skinned client background behind them.
#pragma once

namespace te {

// Runs once; later calls do nothing. Creating a form skinner calls it too.
void RegisterFormSkinner();

}  // namespace te
