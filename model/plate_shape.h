// Where a start plate's mat lies around its ball, for each direction of
// play.  The plate's shape (element_shape.h), which the course view draws and
// hit testing measures, is made from this table, and the problem list asks
// whether a wall crosses it, so all agree on where the plate is.
#pragma once

namespace qxl {

// The mat and the side walls of a start plate, relative to the ball, for one
// direction of play.  The four rows are one shape turned about the ball's
// centre (x - 0.5, y - 0.5); side 1 starts at +5 and side 2 at -6 across the
// direction of play, on the line `sideAt` along it.
struct PlateShape {
    int matX1, matY1, matX2, matY2;
    bool sidesVertical;  // sides run along y (directions right and left)
    int sideAt;          // x offset of vertical sides, y offset of horizontal ones
};

constexpr PlateShape PLATE_SHAPES[] = {
    {-12, -6, 15, 5, true, -3},   // 0: right
    {-6, 15, 5, -12, false, -3},  // 1: up
    {-16, -6, 11, 5, true, 2},    // 2: left
    {-6, 11, 5, -16, false, 2},   // 3: down
};
constexpr int PLATE_DIRECTIONS = 4;
static_assert(sizeof PLATE_SHAPES / sizeof PLATE_SHAPES[0] == PLATE_DIRECTIONS, "one shape per direction of play");

constexpr int SIDE_1_START = 5;
constexpr int SIDE_2_START = -6;

}  // namespace qxl
