#pragma once

// UBlueprintAsyncActionBase: a latent action started from content that reports back through its delegates. A static
// factory creates it, and whoever called the factory calls Activate in the same frame. Registration with the game
// instance and readiness to be destroyed are flags only: the action lives until its world's teardown.

#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"
#include "BlueprintAsyncActionBase.generated.h"

class UGameInstance;

UCLASS()
class ENGINE_API UBlueprintAsyncActionBase : public UObject
{
	GENERATED_BODY()

public:
	UBlueprintAsyncActionBase() = default;

	/** Starts the action; subclasses do their work here. */
	UFUNCTION(BlueprintCallable)
	virtual void Activate() {}

	/** Marks the action as kept by the game instance of the context's world (nothing without one). */
	virtual void RegisterWithGameInstance(const UObject* WorldContextObject);
	/** Marks the action as kept by the game instance. */
	virtual void RegisterWithGameInstance(UGameInstance* GameInstance);
	/** Marks the action as done: no longer kept by its game instance. */
	UFUNCTION(BlueprintCallable)
	virtual void SetReadyToDestroy();

	/** The game instance the action is registered with, or null. */
	UGameInstance* GetRegisteredGameInstance() const { return RegisteredWithGameInstance.Get(); }
	/** True once SetReadyToDestroy was called. */
	bool IsReadyToDestroy() const { return bReadyToDestroy; }

protected:
	TWeakObjectPtr<UGameInstance> RegisteredWithGameInstance;
	bool bReadyToDestroy = false;
};
