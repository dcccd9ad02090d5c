// Each kind's figure and where a selected one shows its handles, as the
// kind table (element_kinds.cpp) names them for its rows; element_shape.cpp
// draws them.  Everything else asks elementShape and shapeHandles.
#pragma once

#include "model/element_shape.h"

namespace qxl {

// The segments of each kind's drawing, added to `s` (see elementShape).  The
// base record draws nothing: it is the course's outline.
void baseFigure(ElementShape& s, const element& e, CourseSlope slope);
void plateFigure(ElementShape& s, const element& e, CourseSlope slope);
void holeFigure(ElementShape& s, const element& e, CourseSlope slope);
void wallFigure(ElementShape& s, const element& e, CourseSlope slope);
void slopeFigure(ElementShape& s, const element& e, CourseSlope slope);
void screenFigure(ElementShape& s, const element& e, CourseSlope slope);

// A wall's handles at its two drawn ends, each marked when it is a free end
// point; every other figure's at the four corners of the units it covers.
void wallHandles(ShapeHandles& h, const element& e, CourseSlope slope);
void cornerHandles(ShapeHandles& h, const element& e, CourseSlope slope);

}  // namespace qxl
