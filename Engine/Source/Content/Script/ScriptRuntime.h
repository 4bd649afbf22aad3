#pragma once

// FScriptRuntime: runs content scripts. A data class's script applies to every instance of the class and of its
// content subclasses, a placed actor's to that actor beside its class's, and a map's level bindings to its world:
//   - BeginPlay: the engine's content BeginPlay event (after the native BeginPlay) first binds the delegates of every
//     script of the actor, then runs their BeginPlay triggers, content parents' first; level bindings start once the
//     world's begin-play pass is over, so that the placed actors, the player and the level's services have begun.
//   - Events are overridden per class (the nearest content class's override applies) or per placed actor; CallParent
//     reaches the next override up, then the native implementation.
//   - Notify triggers fire when a skeletal mesh of the actor passes a named notify.
// Actions run at once, in order; a Delay waits as a latent action of the actor (of the world settings for level
// bindings) and resumes the rest of its list. As with the engine's own delays, a list that reaches a delay while the
// same delay of the same actor is still waiting stops there. An action whose target is not there (no player, a
// destroyed actor, a pawn of another class than the one its names were checked on) is skipped with a warning. Runs
// that start inside an action (a delegate it broadcasts, an event it calls) nest at most 64 deep; a run past that, as
// when a trigger fires itself, is refused with an error naming the trigger.

#include "CoreMinimal.h"
#include "UObject/EventOverrides.h"
#include "UObject/WeakObjectPtr.h"

class AActor;
class UClass;
class USkeletalMeshComponent;
class UWorld;
struct FContentScript;

class FScriptRuntime
{
public:
	/** The runtime of the program. */
	static FScriptRuntime& Get();

	/** Makes a data class's script apply to the instances of the class and of its content subclasses. */
	void AddClassScript(UClass* Class, const TSharedPtr<const FContentScript>& Script);
	/** Applies a map's scripts in World: those of placed actors (null entries have none) and the level bindings. */
	void AddMapScripts(UWorld* World, const TArray<TPair<AActor*, TSharedPtr<const FContentScript>>>& ActorScripts, const TSharedPtr<const FContentScript>& LevelScript);

	/** Runs the Notify triggers named NotifyName of the scripts of the mesh's owner; the animation notify hook. */
	void FireNotify(USkeletalMeshComponent* Mesh, FName NotifyName);

private:
	FScriptRuntime() = default;

	/** Hands Install the overrides that run Script: its event overrides, and BeginPlay when it starts anything then. */
	static void InstallOverrides(const TSharedPtr<const FContentScript>& Script, TFunctionRef<void(FName Event, FEventOverride Override)> Install);
	/** The scripts that apply to Actor: those of its content classes, bases first, then its own. */
	void CollectScripts(const AActor* Actor, TArray<TSharedPtr<const FContentScript>>& OutScripts) const;
	/** The engine's content BeginPlay event of an actor with scripts. */
	void BeginPlay(AActor* Actor);

	TMap<const UClass*, TSharedPtr<const FContentScript>> ClassScripts;
	/** Scripts of placed actors, until their world is torn down. */
	TMap<FWeakObjectPtr, TSharedPtr<const FContentScript>> ActorScripts;
};
