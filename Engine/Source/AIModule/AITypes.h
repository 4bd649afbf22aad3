#pragma once

// Values the AI module shares: the invalid location and rotation that mark "no value", and the priorities an AI
// controller keeps focus targets at.

#include "CoreMinimal.h"

/** The AI module's "no value" markers. */
namespace FAISystem
{
	/** An unset location: FLT_MAX in every component. */
	AIMODULE_API extern const FVector InvalidLocation;
	/** An unset rotation: FLT_MAX in every component. */
	AIMODULE_API extern const FRotator InvalidRotation;

	/** False for InvalidLocation (any component at FLT_MAX). */
	AIMODULE_API bool IsValidLocation(const FVector& Location);
	/** False for InvalidRotation (any component at FLT_MAX). */
	AIMODULE_API bool IsValidRotation(const FRotator& Rotation);
}

/** The slots an AI controller keeps focus in; a higher slot wins. */
namespace EAIFocusPriority
{
	typedef uint8 Type;
	inline constexpr Type Default = 0;
	inline constexpr Type Move = 1;
	inline constexpr Type Gameplay = 2;
	inline constexpr Type LastFocusPriority = Gameplay;
}
