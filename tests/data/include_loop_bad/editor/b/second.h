// Its source leads to third; the header alone would not.
#pragma once
