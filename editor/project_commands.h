// The project load and save commands (codes 20, 21).
#pragma once

void loadCommand();
void saveCommand();
