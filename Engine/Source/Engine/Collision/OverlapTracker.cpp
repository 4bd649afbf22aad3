/*
 * Keeps, for each tracked primitive, a list of what it overlaps, and broadcasts begins and ends
 * where a scene query differs from that list. A pair is stored on both sides, in slots that a
 * component reaches through its own OverlapEntry index. Requests update at once, or queue while a
 * deferral is open and run when the outermost one closes. Handlers run in the middle of an update
 * and may start further ones, so the update loops walk scratch lists and re-check the pair between
 * broadcasts.
 */
#include "Collision/OverlapTracker.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/PhysScene.h"

namespace
{
	// Turns a sweep hit round for the other primitive: a normal of (0, 0, 1) becomes (0, 0, -1),
	// and the other fields are copied.
	FHitResult NegatedHit(const FHitResult& Hit)
	{
		FHitResult Result = Hit;
		Result.Normal = -Hit.Normal;
		Result.ImpactNormal = -Hit.ImpactNormal;
		return Result;
	}

	// One shared empty list, so GetOverlaps can return a reference for untracked primitives too.
	const TArray<FOverlapInfo>& NoOverlaps()
	{
		static const TArray<FOverlapInfo> Empty;
		return Empty;
	}

	bool ContainsComponent(const TArray<FOverlapInfo>& Overlaps, const UPrimitiveComponent* Component)
	{
		for (const FOverlapInfo& Info : Overlaps)
		{
			if (Info.Component == Component)
			{
				return true;
			}
		}
		return false;
	}
}

FOverlapTracker::FOverlapTracker(UWorld* InWorld)
	: World(InWorld)
{
}

FOverlapTracker::~FOverlapTracker() = default;

// Entries

FOverlapTracker::FEntry* FOverlapTracker::Find(const UPrimitiveComponent* Component) const
{
	if (!Component || !Entries.IsValidIndex(Component->OverlapEntry))
	{
		return nullptr;
	}
	FEntry& Entry = const_cast<FEntry&>(Entries[Component->OverlapEntry]);
	// The slot must name the component back, so an index whose slot was freed or given to another
	// primitive finds nothing.
	return Entry.Component == Component ? &Entry : nullptr;
}

FOverlapTracker::FEntry& FOverlapTracker::FindOrAdd(UPrimitiveComponent* Component)
{
	if (FEntry* Existing = Find(Component))
	{
		return *Existing;
	}
	int32 Index = INDEX_NONE;
	if (FreeEntries.Num() > 0)
	{
		Index = FreeEntries.Pop();
	}
	else
	{
		Index = Entries.AddDefaulted();
	}
	FEntry& Entry = Entries[Index];
	Entry.Component = Component;
	Entry.Overlaps.Reset();
	Entry.bUpdatePending = false;
	Component->OverlapEntry = Index;
	return Entry;
}

// Removes the primitive without any broadcast; a caller that wants end events has to run
// ClearOverlaps first, while the pairs still exist.
void FOverlapTracker::Forget(UPrimitiveComponent* Component)
{
	FEntry* Entry = Find(Component);
	if (!Entry)
	{
		return;
	}
	// Pairs that remain lose their other side too, so no list names a primitive that has left.
	for (const FOverlapInfo& Info : Entry->Overlaps)
	{
		if (FEntry* Other = Find(Info.Component))
		{
			Other->Overlaps.RemoveAll([Component](const FOverlapInfo& Each) { return Each.Component == Component; });
		}
	}
	const int32 Index = Component->OverlapEntry;
	Entry->Component = nullptr;
	Entry->Overlaps.Reset();
	Entry->bUpdatePending = false;
	Component->OverlapEntry = INDEX_NONE;
	FreeEntries.Add(Index);
}

FOverlapTracker::FScratch& FOverlapTracker::TakeScratch()
{
	// Each nested update takes the next level. The pool holds pointers, so adding a level leaves
	// the references of outer updates valid. Every way out after a take needs its ReleaseScratch.
	if (ScratchDepth == Scratch.Num())
	{
		Scratch.Add(std::make_unique<FScratch>());
	}
	return *Scratch[ScratchDepth++];
}

// Queries

const TArray<FOverlapInfo>& FOverlapTracker::GetOverlaps(const UPrimitiveComponent* Component) const
{
	// The reference is to the live list, which begins and ends alter; copy it before running
	// handlers.
	const FEntry* Entry = Find(Component);
	return Entry ? Entry->Overlaps : NoOverlaps();
}

bool FOverlapTracker::IsOverlapping(const UPrimitiveComponent* Component, const UPrimitiveComponent* Other) const
{
	const FEntry* Entry = Find(Component);
	return Other && Entry && ContainsComponent(Entry->Overlaps, Other);
}

// Deferral

void FOverlapTracker::BeginDeferUpdates()
{
	++DeferDepth;
}

void FOverlapTracker::EndDeferUpdates()
{
	check(DeferDepth > 0);
	if (--DeferDepth > 0 || Pending.Num() == 0)
	{
		return;
	}
	// Handlers may move things, which flushes again: each flush works on its own list.
	if (FlushDepth == FlushLists.Num())
	{
		FlushLists.Add(std::make_unique<TArray<UPrimitiveComponent*>>());
	}
	TArray<UPrimitiveComponent*>& Work = *FlushLists[FlushDepth];
	Work.Reset();
	Swap(Work, Pending);
	// Taken out of the set: asking again from here on queues the primitive anew.
	for (UPrimitiveComponent*& Component : Work)
	{
		// Drops primitives forgotten since they were queued, and repeats. Request, Forget, Request
		// queues one twice: the first visit clears the flag, and the second finds it clear and
		// nulls the slot.
		FEntry* Entry = Find(Component);
		if (!Entry || !Entry->bUpdatePending)
		{
			Component = nullptr;
			continue;
		}
		Entry->bUpdatePending = false;
	}
	// Raised while handlers can run, so a nested flush picks the next list instead of resetting
	// this one.
	++FlushDepth;
	for (UPrimitiveComponent* Component : Work)
	{
		if (IsValid(Component))
		{
			UpdateOverlaps(Component, true);
		}
	}
	--FlushDepth;
	Work.Reset();
}

void FOverlapTracker::RequestUpdate(UPrimitiveComponent* Component)
{
	if (!Component)
	{
		return;
	}
	if (DeferDepth == 0)
	{
		UpdateOverlaps(Component, true);
		return;
	}
	FEntry& Entry = FindOrAdd(Component);
	if (!Entry.bUpdatePending)
	{
		// The flag keeps a primitive moved many times in one deferral to a single update.
		Entry.bUpdatePending = true;
		Pending.Add(Component);
	}
}

// Updates

void FOverlapTracker::UpdateOverlaps(UPrimitiveComponent* Component, bool bDoNotifies)
{
	// Nothing to end, and nothing the scene could find to begin: most bodies the step moves end here.
	const FPhysScene* Scene = World ? World->GetPhysicsScene() : nullptr;
	if (GetOverlaps(Component).Num() == 0 && (!Scene || !Scene->CouldOverlapAnything(Component)))
	{
		return;
	}
	if (!Component->CanTrackOverlaps())
	{
		ClearOverlaps(Component, bDoNotifies);
		return;
	}
	FScratch& Lists = TakeScratch();
	TArray<FOverlapInfo>& Current = Lists.Current;
	Current.Reset();
	if (Scene)
	{
		Scene->FindComponentOverlaps(Component, Current);
	}
	// Ends first, then begins; handlers may change anything, so every step re-checks.
	TArray<FOverlapInfo>& Previous = Lists.Previous;
	// A copy, because EndOverlap removes entries from the live list during the loop.
	Previous = GetOverlaps(Component);
	for (const FOverlapInfo& Old : Previous)
	{
		if (!ContainsComponent(Current, Old.Component))
		{
			EndOverlap(Component, Old.Component, bDoNotifies);
		}
		// An end handler may have destroyed the component, and then no begins may follow.
		if (!IsValid(Component))
		{
			ReleaseScratch();
			return;
		}
	}
	for (const FOverlapInfo& New : Current)
	{
		if (!Component->CanTrackOverlaps())
		{
			break;
		}
		// Pairs already recorded are skipped, including those a handler has begun since the query.
		if (IsValid(New.Component) && New.Component->CanTrackOverlaps() && !IsOverlapping(Component, New.Component))
		{
			BeginOverlap(Component, New.Component, New.BodyIndex, bDoNotifies, false, FHitResult());
		}
	}
	ReleaseScratch();
}

void FOverlapTracker::ClearOverlaps(UPrimitiveComponent* Component, bool bDoNotifies)
{
	const FEntry* Entry = Find(Component);
	if (!Entry || Entry->Overlaps.Num() == 0)
	{
		return;
	}
	TArray<FOverlapInfo>& Previous = TakeScratch().Previous;
	Previous = Entry->Overlaps;
	for (const FOverlapInfo& Old : Previous)
	{
		EndOverlap(Component, Old.Component, bDoNotifies);
	}
	ReleaseScratch();
}

void FOverlapTracker::BeginOverlap(UPrimitiveComponent* Component, UPrimitiveComponent* Other, int32 OtherBodyIndex, bool bDoNotifies, bool bFromSweep, const FHitResult& SweepResult)
{
	if (!Other || Other == Component || IsOverlapping(Component, Other))
	{
		return;
	}
	AActor* MyActor = Component->GetOwner();
	AActor* OtherActor = Other->GetOwner();
	const bool bDistinctActors = MyActor && OtherActor && MyActor != OtherActor;
	// Read before the pair is recorded. If the actors already touch through other components, this
	// stays true and only the component events fire.
	const bool bActorsWereOverlapping = bDistinctActors && MyActor->IsOverlappingActor(OtherActor);
	// Both sides are recorded before any broadcast, so handlers already see the overlap. Each slot
	// is looked up in its own statement, since adding the second can grow Entries and move the
	// first.
	FindOrAdd(Component).Overlaps.Add(FOverlapInfo(Other, OtherBodyIndex));
	FindOrAdd(Other).Overlaps.Add(FOverlapInfo(Component, 0));
	if (!bDoNotifies)
	{
		return;
	}
	const FHitResult MyHit = bFromSweep ? SweepResult : FHitResult();
	Component->OnComponentBeginOverlap.Broadcast(Component, OtherActor, Other, OtherBodyIndex, bFromSweep, MyHit);
	// The first handler may have ended the pair or destroyed a side; going on would announce a
	// begin after its end.
	if (!IsValid(Component) || !IsValid(Other) || !IsOverlapping(Component, Other))
	{
		return;
	}
	Other->OnComponentBeginOverlap.Broadcast(Other, MyActor, Component, 0, bFromSweep, bFromSweep ? NegatedHit(MyHit) : MyHit);
	if (!bDistinctActors || bActorsWereOverlapping)
	{
		return;
	}
	if (IsValid(MyActor) && IsValid(OtherActor) && IsOverlapping(Component, Other))
	{
		MyActor->NotifyActorBeginOverlap(OtherActor);
		MyActor->OnActorBeginOverlap.Broadcast(MyActor, OtherActor);
	}
	// Tested again, because the first actor's handlers may have undone the overlap as well.
	if (IsValid(MyActor) && IsValid(OtherActor) && IsOverlapping(Component, Other))
	{
		OtherActor->NotifyActorBeginOverlap(MyActor);
		OtherActor->OnActorBeginOverlap.Broadcast(OtherActor, MyActor);
	}
}

void FOverlapTracker::EndOverlap(UPrimitiveComponent* Component, UPrimitiveComponent* Other, bool bDoNotifies)
{
	FEntry* Entry = Find(Component);
	const int32 Index = Entry ? Entry->Overlaps.IndexOfByPredicate([Other](const FOverlapInfo& Info) { return Info.Component == Other; }) : INDEX_NONE;
	if (Index == INDEX_NONE)
	{
		return;
	}
	// Saved now, as the removal discards it and the end event still reports it.
	const int32 OtherBodyIndex = Entry->Overlaps[Index].BodyIndex;
	// The pair goes from both lists before the broadcasts, so a handler that ends it again returns
	// early and no end fires twice.
	Entry->Overlaps.RemoveAt(Index);
	if (FEntry* OtherEntry = Find(Other))
	{
		OtherEntry->Overlaps.RemoveAll([Component](const FOverlapInfo& Info) { return Info.Component == Component; });
	}
	if (!bDoNotifies || !Other)
	{
		return;
	}
	AActor* MyActor = Component->GetOwner();
	AActor* OtherActor = Other->GetOwner();
	Component->OnComponentEndOverlap.Broadcast(Component, OtherActor, Other, OtherBodyIndex);
	if (!Component->IsPendingKill() && !Other->IsPendingKill())
	{
		Other->OnComponentEndOverlap.Broadcast(Other, MyActor, Component, 0);
	}
	// Asked after the component events: the actors' end waits until their last shared pair is
	// gone, and is skipped if a handler made them overlap again.
	if (!MyActor || !OtherActor || MyActor == OtherActor || MyActor->IsOverlappingActor(OtherActor))
	{
		return;
	}
	if (!MyActor->IsPendingKill() && !OtherActor->IsPendingKill())
	{
		MyActor->NotifyActorEndOverlap(OtherActor);
		MyActor->OnActorEndOverlap.Broadcast(MyActor, OtherActor);
	}
	// The first actor's handlers may have destroyed either actor, in which case the second gets no
	// event.
	if (!MyActor->IsPendingKill() && !OtherActor->IsPendingKill())
	{
		OtherActor->NotifyActorEndOverlap(MyActor);
		OtherActor->OnActorEndOverlap.Broadcast(OtherActor, MyActor);
	}
}
