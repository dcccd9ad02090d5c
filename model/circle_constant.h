// The circle constant the course view and the export compute with.
#pragma once

namespace qxl {

// A rounded value, and exported angles depend on exactly this one: the
// calculator data was made with it, not with the true pi.
constexpr double PI = 3.141592654;

}  // namespace qxl
