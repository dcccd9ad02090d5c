// A header of a layer every room may use.
#pragma once
