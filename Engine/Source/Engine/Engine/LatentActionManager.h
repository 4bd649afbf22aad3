#pragma once

// FLatentActionManager: one world's latent actions, keyed by the object that started them and a UUID chosen by the
// caller. They update once a frame in registration order; an action whose object is pending kill is dropped, and a
// finishing action's link calls its callback function by name.

#include "CoreMinimal.h"
#include "LatentActions.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"
#include "LatentActionManager.generated.h"

/** Where a latent action resumes: the function to call on the callback target and the link passed to it. */
USTRUCT(BlueprintType)
struct ENGINE_API FLatentActionInfo
{
	GENERATED_BODY()

	/** Passed to ExecutionFunction when it takes an int32. */
	UPROPERTY()
	int32 Linkage = INDEX_NONE;
	/** Identifies the action among those of its object. */
	UPROPERTY()
	int32 UUID = INDEX_NONE;
	/** The reflected function called on CallbackTarget when the action triggers. */
	UPROPERTY()
	FName ExecutionFunction;
	/** The object resumed through ExecutionFunction. */
	UPROPERTY()
	UObject* CallbackTarget = nullptr;

	FLatentActionInfo() = default;
	FLatentActionInfo(int32 InLinkage, int32 InUUID, FName InFunctionName, UObject* InCallbackTarget)
		: Linkage(InLinkage)
		, UUID(InUUID)
		, ExecutionFunction(InFunctionName)
		, CallbackTarget(InCallbackTarget)
	{
	}
};

class ENGINE_API FLatentActionManager
{
public:
	FLatentActionManager();
	~FLatentActionManager();
	FLatentActionManager(const FLatentActionManager&) = delete;
	FLatentActionManager& operator=(const FLatentActionManager&) = delete;

	// Registration
	/** Takes ownership of the action and registers it for the object under the UUID; it first updates next phase. */
	void AddNewAction(UObject* InActionObject, int32 UUID, FPendingLatentAction* NewAction);
	/** The unfinished action the object registered under the UUID, or null. */
	template <typename ActionType>
	ActionType* FindExistingAction(UObject* InActionObject, int32 UUID) const
	{
		return static_cast<ActionType*>(FindExistingActionInternal(InActionObject, UUID));
	}
	/** Aborts every action of the object (NotifyActionAborted, then deleted). */
	void RemoveActionsForObject(TWeakObjectPtr<UObject> InObject);
	/** Unfinished actions of the object. */
	int32 GetNumActionsForObject(TWeakObjectPtr<UObject> InObject) const;
	/** Unfinished actions of every object. */
	int32 GetNumActions() const;

	// Frame
	/** Latent-action phase: updates the object's actions, or every action when null, in registration order. */
	void ProcessLatentActions(UObject* InObject, float DeltaTime);
	/** Deletes every action without notifying it (world teardown). */
	void Clear();

private:
	struct FActionEntry
	{
		FWeakObjectPtr Object;
		int32 UUID = INDEX_NONE;
		TUniquePtr<FPendingLatentAction> Action;
		/** Finished, aborted or dropped; deleted once no update is running. */
		bool bRemoved = false;
	};

	FPendingLatentAction* FindExistingActionInternal(const UObject* InActionObject, int32 UUID) const;
	void MarkRemoved(int32 Index);
	/** Runs one continuation of a response. */
	static void ExecuteLink(const FLatentResponse::FExecutionInfo& Link);
	/** Deletes removed actions, unless an update is running. */
	void DeleteRemoved();

	TArray<FActionEntry> Actions;
	int32 NumRemoved = 0;
	bool bProcessing = false;
};
