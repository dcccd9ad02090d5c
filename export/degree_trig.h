// cos, sin and tan of the whole-degree angles the wall encoding uses, as
// fixed numbers rather than calls into the platform's maths library.
//
// The encoding takes them of the double nearest to degrees * PI / 180 (PI =
// 3.141592654, the product formed in extended precision).  Maths libraries
// disagree in the last bit for some of those arguments (the WebAssembly
// build's differs from glibc's for 24 of the 180), and one bit is enough to
// move an exported distance by one.  The table holds each value rounded to
// nearest from the exact one, which is what glibc 2.36 on x86-64 returns for
// every entry; a test holds the table against that library and against the
// 80-bit results.
#pragma once

namespace qxl {

// The three values for one angle.
struct DegreeTrig {
    double cos, sin, tan;
};

// The angle's values; `degrees` outside 0..179 is taken modulo 180 into that
// range (the encoding only asks for 0..179).  Never fails.
const DegreeTrig& degreeTrig(int degrees);

// The double the table's entries are taken of: degrees * PI / 180 formed in
// extended precision, then rounded to double.  For the test of the table.
double degreeArgument(int degrees);

}  // namespace qxl
