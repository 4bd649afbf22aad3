#pragma once

// The everyday set of Core: basic types, checks, strings, names, text, containers, math, logging and random.

#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"
#include "Containers/UnrealString.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/Queue.h"
#include "Containers/EnumAsByte.h"
#include "UObject/NameTypes.h"
#include "Internationalization/Text.h"
#include "Logging/LogMacros.h"
#include "Math/RandomSource.h"
#include "Math/UnrealMath.h"
