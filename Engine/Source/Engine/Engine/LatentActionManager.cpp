/*
 * Keeps pending actions in one array, updates them by index and runs the links their responses
 * collect. Removal takes two steps: an entry is first flagged and counted, then DeleteRemoved
 * compacts the array once no update is running. That split lets updates and callbacks add, abort
 * or clear actions while the loop is on the stack, since indices stay valid. Lookups and counts
 * skip flagged entries, so a removed action is gone for callers at once.
 */
#include "Engine/LatentActionManager.h"

#include "Logging/LogMacros.h"
#include "UObject/Function.h"
#include "UObject/ReflectionCall.h"
#include "UObject/TypeId.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogLatentActions, Log, All);

FLatentActionManager::FLatentActionManager() = default;

FLatentActionManager::~FLatentActionManager() = default;

// ---------------------------------------------------------------------------------------------------------------------
// Registration

void FLatentActionManager::AddNewAction(UObject* InActionObject, int32 UUID, FPendingLatentAction* NewAction)
{
	// Owned from the first line, so both early returns delete the action instead of leaking it.
	TUniquePtr<FPendingLatentAction> Owned(NewAction);
	if (!Owned)
	{
		return;
	}
	if (!InActionObject)
	{
		UE_LOG(LogLatentActions, Warning, "Latent action %d added without an object; dropped", UUID);
		return;
	}
	// Duplicates are not rejected: when two entries share object and UUID,
	// FindExistingActionInternal returns the earlier one.
	FActionEntry& Entry = Actions.Emplace_GetRef();
	Entry.Object = InActionObject;
	Entry.UUID = UUID;
	Entry.Action = std::move(Owned);
}

FPendingLatentAction* FLatentActionManager::FindExistingActionInternal(const UObject* InActionObject, int32 UUID) const
{
	if (!InActionObject)
	{
		return nullptr;
	}
	const FWeakObjectPtr Key(InActionObject);
	for (const FActionEntry& Entry : Actions)
	{
		if (!Entry.bRemoved && Entry.UUID == UUID && Entry.Object == Key)
		{
			return Entry.Action.get();
		}
	}
	return nullptr;
}

void FLatentActionManager::RemoveActionsForObject(TWeakObjectPtr<UObject> InObject)
{
	const FWeakObjectPtr& Key = InObject.GetWeakPtr();
	// A pointer that was never set matches nothing; a stale one still goes on to the comparison.
	if (Key.IsExplicitlyNull())
	{
		return;
	}
	for (int32 Index = 0; Index < Actions.Num(); ++Index)
	{
		if (!Actions[Index].bRemoved && Actions[Index].Object == Key)
		{
			// Flagged first, so lookups made from the notification no longer find this action.
			MarkRemoved(Index);
			Actions[Index].Action->NotifyActionAborted();
		}
	}
	// Does nothing while ProcessLatentActions is running; that call deletes the flagged entries
	// after its loop.
	DeleteRemoved();
}

int32 FLatentActionManager::GetNumActionsForObject(TWeakObjectPtr<UObject> InObject) const
{
	const FWeakObjectPtr& Key = InObject.GetWeakPtr();
	if (Key.IsExplicitlyNull())
	{
		return 0;
	}
	int32 Count = 0;
	for (const FActionEntry& Entry : Actions)
	{
		if (!Entry.bRemoved && Entry.Object == Key)
		{
			++Count;
		}
	}
	return Count;
}

int32 FLatentActionManager::GetNumActions() const
{
	// Flagged entries still sit in the array: 5 entries with 2 flagged count as 3.
	return Actions.Num() - NumRemoved;
}

// ---------------------------------------------------------------------------------------------------------------------
// Frame

void FLatentActionManager::ProcessLatentActions(UObject* InObject, float DeltaTime)
{
	// A nested run would clear bProcessing and compact the array under the outer loop.
	if (bProcessing)
	{
		UE_LOG(LogLatentActions, Warning, "ProcessLatentActions called from a latent action; ignored");
		return;
	}
	bProcessing = true;
	const FWeakObjectPtr Filter(InObject);

	// Actions added by updates and callbacks sit past this count and first update in the next phase. Entries are
	// re-read by index after every call out, because those calls may add actions and move the array.
	const int32 NumToUpdate = Actions.Num();
	for (int32 Index = 0; Index < NumToUpdate; ++Index)
	{
		if (Actions[Index].bRemoved || (InObject && Actions[Index].Object != Filter))
		{
			continue;
		}
		// The action lives on the heap under its unique pointer, so this pointer stays good when
		// the array moves.
		FPendingLatentAction* Action = Actions[Index].Action.get();
		// Checked right before the update, so an object lost through an earlier action this frame
		// is caught here.
		if (!Actions[Index].Object.Get())
		{
			MarkRemoved(Index);
			Action->NotifyObjectDestroyed();
			continue;
		}

		FLatentResponse Response(DeltaTime);
		Action->UpdateOperation(Response);
		if (Actions[Index].bRemoved)
		{
			// Aborted from inside its own update: its response no longer counts.
			continue;
		}
		// Marked before the links run, so a continuation that starts the same action again finds none pending.
		if (Response.IsDone())
		{
			MarkRemoved(Index);
		}
		// Links run even when the action is not done, so one action can trigger in several frames.
		for (const FLatentResponse::FExecutionInfo& Link : Response.GetLinksToExecute())
		{
			ExecuteLink(Link);
		}
	}

	bProcessing = false;
	// Must come after bProcessing is cleared, or DeleteRemoved would return at once.
	DeleteRemoved();
}

void FLatentActionManager::Clear()
{
	// During an update the entries are only flagged, because the loop on the stack still uses
	// their indices and actions.
	if (bProcessing)
	{
		for (int32 Index = 0; Index < Actions.Num(); ++Index)
		{
			if (!Actions[Index].bRemoved)
			{
				MarkRemoved(Index);
			}
		}
		return;
	}
	// The array is emptied before Dropped goes out of scope, so an action's destructor that calls
	// back finds no entries.
	TArray<FActionEntry> Dropped = std::move(Actions);
	Actions.Reset();
	NumRemoved = 0;
}

void FLatentActionManager::MarkRemoved(int32 Index)
{
	// Flagging an entry twice would make NumRemoved too high, and GetNumActions subtracts it.
	check(!Actions[Index].bRemoved);
	Actions[Index].bRemoved = true;
	++NumRemoved;
}

void FLatentActionManager::ExecuteLink(const FLatentResponse::FExecutionInfo& Link)
{
	// A callback wins over the named function; target and LinkID are then ignored.
	if (Link.Callback)
	{
		(*Link.Callback)();
		return;
	}
	if (Link.ExecutionFunction.IsNone())
	{
		return;
	}
	UObject* Target = Link.CallbackTarget.Get();
	if (!Target)
	{
		return;
	}
	UFunction* Function = Target->FindFunction(Link.ExecutionFunction);
	if (!Function)
	{
		UE_LOG(LogLatentActions, Warning, "No function %s on %s to resume a latent action", *Link.ExecutionFunction.ToString(), *Target->GetName());
		return;
	}
	ReflectionCallPrivate::FParmsBuffer Parms(Function);
	const TArray<FProperty*>& Parameters = Function->GetOwnProperties();
	// The link is written only when the first parameter is an int32 and not the return value;
	// other functions are called without it.
	if (Parameters.Num() > 0 && !Parameters[0]->HasAnyPropertyFlags(CPF_ReturnParm) && Parameters[0]->GetTypeId() == TypeIdOf<int32>())
	{
		*static_cast<int32*>(Parms.Parameter(0, TypeIdOf<int32>())) = Link.LinkID;
	}
	Target->ProcessEvent(Function, Parms.Data());
}

void FLatentActionManager::DeleteRemoved()
{
	if (bProcessing || NumRemoved == 0)
	{
		return;
	}
	// Move the doomed actions out first: their destructors may call back into this manager.
	TArray<TUniquePtr<FPendingLatentAction>> Doomed;
	Doomed.Reserve(NumRemoved);
	// Compacts in place and keeps registration order: with A, B, C and B flagged, C moves to slot
	// 1 and SetNum(2) cuts the tail.
	int32 Kept = 0;
	for (int32 Index = 0; Index < Actions.Num(); ++Index)
	{
		if (Actions[Index].bRemoved)
		{
			Doomed.Add(std::move(Actions[Index].Action));
		}
		else
		{
			if (Kept != Index)
			{
				Actions[Kept] = std::move(Actions[Index]);
			}
			++Kept;
		}
	}
	Actions.SetNum(Kept);
	NumRemoved = 0;
}
