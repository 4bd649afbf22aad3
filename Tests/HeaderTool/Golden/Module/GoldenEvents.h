/*
 * Gives the header tool three enum forms and three delegate signatures to turn into registrations.
 */
#pragma once

// Enumerations of each form and dynamic delegates.

#include "CoreUObject.h"
#include "GoldenEvents.generated.h"

class UGoldenComponent;

UENUM(BlueprintType)
enum class EGoldenMood : uint8
{
	Calm,
	Angry = 5 UMETA(DisplayName = "Very, very angry"),
	// Counts on from Angry's 5, so this is 6.
	Sleepy,
};

UENUM()
namespace EGoldenLegacy
{
	enum Type
	{
		First,
		Second
	};
}

UENUM()
enum EGoldenPlain
{
	GP_One,
	GP_Two
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FGoldenSignal);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FGoldenChanged, const UGoldenComponent*, Component, TSubclassOf<UObject>, Class);
// Single-cast, so its expected flags omit FUNC_MulticastDelegate.
DECLARE_DYNAMIC_DELEGATE_OneParam(FGoldenDone, const FString&, Message);
