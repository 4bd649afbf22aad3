#pragma once

// UEngine: the engine object of the run. It answers which world a context object belongs to; the game engine
// subclass owns the game instance and the current world.

#include "CoreMinimal.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/Object.h"
#include "Engine.generated.h"

class IXRTrackingSystem;
class UWorld;

/** What GetWorldFromContextObject does when it finds no world. */
enum class EGetWorldErrorMode
{
	/** Returns null quietly. */
	ReturnNull,
	/** Returns null with a warning. */
	LogAndReturnNull,
	/** A missing world is a caller's bug: returns null with an error. */
	Assert
};

UCLASS(Abstract, Config=Engine, Transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	UEngine() = default;

	/** The world of a context object (an actor, a component, the game instance, a world); null without one. */
	UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;

	/** The headset's tracking system; null without a headset. An input session with a headset installs it. */
	TSharedPtr<IXRTrackingSystem> XRSystem;
};

/** The engine of the run; null before start-up and after shut-down. */
extern ENGINE_API UEngine* GEngine;
