// The named fields of each kind of record over its seven stored slots.  The
// slot numbers live here and in the project file reader and writer only;
// everything else asks for a field by its name.  Each accessor gives the
// slot itself (a reference), so that a prompt can change it in place; on a
// const record it gives a const reference.
#pragma once

#include <cstdint>

#include "model/element.h"

namespace qxl {

// The value a start-screen setting stores for "use the standard": 97.0 %
// rolling energy, 85.0 % bounce energy, or a ball angle the game chooses.
constexpr std::int16_t STANDARD = -1;

// Base record (ID_BASE): the course size as its excess over the smallest
// course, MIN_COURSE_WIDTH x MIN_COURSE_HEIGHT.
template <typename Record> auto& baseExtraWidth(Record& e) { return e.coords[0]; }
template <typename Record> auto& baseExtraHeight(Record& e) { return e.coords[1]; }

// Start plate (ID_STARTPLATE): the direction of play, 0..3 in quarter turns
// counter-clockwise from +x; the ball's position; the lengths of side 1
// (upper or right) and side 2 (lower or left).
template <typename Record> auto& plateDirection(Record& e) { return e.coords[0]; }
template <typename Record> auto& plateBallX(Record& e) { return e.coords[1]; }
template <typename Record> auto& plateBallY(Record& e) { return e.coords[2]; }
template <typename Record> auto& plateSide1(Record& e) { return e.coords[5]; }
template <typename Record> auto& plateSide2(Record& e) { return e.coords[6]; }

// Hole (ID_HOLE): its position.
template <typename Record> auto& holeX(Record& e) { return e.coords[3]; }
template <typename Record> auto& holeY(Record& e) { return e.coords[4]; }

// Wall (ID_WALL): its two ends, and for each a flag, non-zero when the end
// is a free end point.
template <typename Record> auto& wallX1(Record& e) { return e.coords[0]; }
template <typename Record> auto& wallY1(Record& e) { return e.coords[1]; }
template <typename Record> auto& wallX2(Record& e) { return e.coords[2]; }
template <typename Record> auto& wallY2(Record& e) { return e.coords[3]; }
template <typename Record> auto& wallEndPoint1(Record& e) { return e.coords[4]; }
template <typename Record> auto& wallEndPoint2(Record& e) { return e.coords[5]; }

// Slope (ID_SLOPE): the fixed corner (the low end's near corner), the
// length along x, the width along y and the height the ground rises to.
template <typename Record> auto& slopeX(Record& e) { return e.coords[0]; }
template <typename Record> auto& slopeY(Record& e) { return e.coords[1]; }
template <typename Record> auto& slopeLength(Record& e) { return e.coords[2]; }
template <typename Record> auto& slopeWidth(Record& e) { return e.coords[3]; }
template <typename Record> auto& slopeHeight(Record& e) { return e.coords[4]; }

// Start screen (ID_STARTSCREEN): the lower-left corner of the part of the
// course the calculator shows first; the rolling and the bounce energy in
// tenths of a percent; the ball's start angle in degrees.  Each of the last
// three may be STANDARD.
template <typename Record> auto& screenX(Record& e) { return e.coords[0]; }
template <typename Record> auto& screenY(Record& e) { return e.coords[1]; }
template <typename Record> auto& screenRolling(Record& e) { return e.coords[2]; }
template <typename Record> auto& screenBounce(Record& e) { return e.coords[3]; }
template <typename Record> auto& screenAngle(Record& e) { return e.coords[4]; }

// The course size a base record holds, in units.  Formed in int, so that no
// file value wraps.
inline int baseWidth(const element& e) { return baseExtraWidth(e) + MIN_COURSE_WIDTH; }
inline int baseHeight(const element& e) { return baseExtraHeight(e) + MIN_COURSE_HEIGHT; }

}  // namespace qxl
