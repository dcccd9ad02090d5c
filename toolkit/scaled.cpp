// Scaled drawing primitives.  (Not built yet.)
#include "toolkit/scaled.h"

void Horiz(long, long, long) {}
void Vert(long, long, long) {}
void Rect(long, long, long, long) {}
void Pt(long, long) {}
void Line(long, long, long, long) {}

int round(float f)
{
    return static_cast<int>(f);
}

int min(int a, int b)
{
    return a < b ? a : b;
}

int max(int a, int b)
{
    // A tie returns b, which is the same number; negatives compare as they are, so -3 and -7 give
    // -3.
    return a > b ? a : b;
}
