#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "BooleanEnum.generated.h"

/** A two-valued choice for content; no native code uses it. */
UENUM()
enum class EBooleanEnum : uint8
{
	EBooleanEnum_False = 0,
	EBooleanEnum_True = 1
};
