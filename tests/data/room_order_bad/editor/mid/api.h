// The one header of mid that low may reach.
#pragma once
