// The project load and save commands (codes 20, 21).
#pragma once

namespace qxl {

void loadCommand();
void saveCommand();

}  // namespace qxl
