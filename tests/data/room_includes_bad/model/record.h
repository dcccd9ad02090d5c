// A header of a layer both rooms may use.
#pragma once
