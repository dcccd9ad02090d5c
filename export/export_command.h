// The export command (code 22): checks the project and writes ZQXLEVEL.Z80.
#pragma once

void exportCommand();
