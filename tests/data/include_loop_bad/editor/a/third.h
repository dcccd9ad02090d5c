// Leads back to first through its source.
#pragma once
