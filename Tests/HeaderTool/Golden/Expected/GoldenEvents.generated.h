// Written by the header tool; do not edit.
#pragma once

#include "UObject/ObjectMacros.h"

#ifdef CURRENT_FILE_ID
#undef CURRENT_FILE_ID
#endif
#define CURRENT_FILE_ID FID_Golden_GoldenEvents_h

enum class EGoldenMood : uint8;
class UEnum;
template <typename TEnum> UEnum* StaticEnum();
template <> UEnum* StaticEnum<EGoldenMood>();

