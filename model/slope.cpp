// Slope height lookup.  (Not built yet.)
#include "model/slope.h"

int BackeOfs(long, long, const element*)
{
    return -1;
}
