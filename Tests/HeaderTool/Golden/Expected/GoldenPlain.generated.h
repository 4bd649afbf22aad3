// Written by the header tool; do not edit.
#pragma once

#include "UObject/ObjectMacros.h"

#ifdef CURRENT_FILE_ID
#undef CURRENT_FILE_ID
#endif
#define CURRENT_FILE_ID FID_Golden_GoldenPlain_h

