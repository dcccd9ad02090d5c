// The TI link libraries' headers (libticables2, libtifiles2, libticalcs2)
// for the link code of this folder.  They are C and use the C keyword
// "restrict", which C++ spells "__restrict".
#pragma once

#define restrict __restrict
#include <ticables.h>
#include <ticalcs.h>
#include <tifiles.h>
#undef restrict
