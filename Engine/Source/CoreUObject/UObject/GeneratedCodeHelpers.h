#pragma once

// What the registration code written by the header tool needs.

#include "CoreUObject.h"
#include "UObject/ReflectionBuilder.h"
#include "UObject/TypeRegistry.h"

#include <cstddef>
