#pragma once

// FOverlapTracker: the world's record of which primitives overlap, kept on both sides of each pair in the order the
// overlaps began. Updates run synchronously inside the call that causes them, or, while a deferral is open (a move
// with its children, the physics write-back), once each when the outermost deferral closes, in the order they were
// asked for. An update asks the physics scene what the primitive intersects and raises the begin and end events of
// what changed; handlers may move, disable or destroy anything, so every step re-checks what it acts on.

#include "Components/PrimitiveComponent.h"
#include "CoreMinimal.h"
#include "Engine/HitResult.h"

#include <memory>

class UWorld;

class ENGINE_API FOverlapTracker
{
public:
	explicit FOverlapTracker(UWorld* InWorld);
	~FOverlapTracker();
	FOverlapTracker(const FOverlapTracker&) = delete;
	FOverlapTracker& operator=(const FOverlapTracker&) = delete;

	// Queries
	/** The primitive's current overlaps in the order they began; empty when it has none. */
	const TArray<FOverlapInfo>& GetOverlaps(const UPrimitiveComponent* Component) const;
	bool IsOverlapping(const UPrimitiveComponent* Component, const UPrimitiveComponent* Other) const;

	// Updates
	/** Holds updates until the matching EndDeferUpdates, so a change updates each primitive once, at its end. */
	void BeginDeferUpdates();
	void EndDeferUpdates();
	/** Updates the primitive's overlaps now, or once when the deferral ends. */
	void RequestUpdate(UPrimitiveComponent* Component);
	/** Finds what the primitive overlaps now and ends, then begins, the pairs that changed, with or without events. */
	void UpdateOverlaps(UPrimitiveComponent* Component, bool bDoNotifies);
	/** Ends every overlap of the primitive. */
	void ClearOverlaps(UPrimitiveComponent* Component, bool bDoNotifies);
	/** Records a pair on both sides and raises its begin events: the primitive's, the other's, then the actors'. */
	void BeginOverlap(UPrimitiveComponent* Component, UPrimitiveComponent* Other, int32 OtherBodyIndex, bool bDoNotifies, bool bFromSweep, const FHitResult& SweepResult);
	/** Removes a pair from both sides and raises its end events. */
	void EndOverlap(UPrimitiveComponent* Component, UPrimitiveComponent* Other, bool bDoNotifies);
	/** Lets go of a primitive leaving the world, once its overlaps are cleared; a pending update of it is dropped. */
	void Forget(UPrimitiveComponent* Component);

private:
	/** What the tracker keeps of one primitive; the primitive knows its entry's index. */
	struct FEntry
	{
		UPrimitiveComponent* Component = nullptr;
		TArray<FOverlapInfo> Overlaps;
		/** In the set of updates the open deferral holds. */
		bool bUpdatePending = false;
	};
	/** The lists one update or clear works on; handlers may start another, which takes the next. */
	struct FScratch
	{
		TArray<FOverlapInfo> Current;
		TArray<FOverlapInfo> Previous;
	};

	FEntry* Find(const UPrimitiveComponent* Component) const;
	FEntry& FindOrAdd(UPrimitiveComponent* Component);
	FScratch& TakeScratch();
	void ReleaseScratch() { --ScratchDepth; }

	UWorld* World = nullptr;
	/** Side by side, as the updates of a step walk them; no reference to one is held while others may be added. */
	TArray<FEntry> Entries;
	TArray<int32> FreeEntries;

	int32 DeferDepth = 0;
	/** The updates asked for while deferred, in the order asked; each primitive once. */
	TArray<UPrimitiveComponent*> Pending;
	/** The list each flush walks, one per nesting level, kept to reuse their memory. */
	TArray<std::unique_ptr<TArray<UPrimitiveComponent*>>> FlushLists;
	int32 FlushDepth = 0;
	TArray<std::unique_ptr<FScratch>> Scratch;
	int32 ScratchDepth = 0;
};
