#pragma once

// FOverlapResult: one primitive an overlap query found.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class AActor;
class UPrimitiveComponent;

struct FOverlapResult
{
	/** The primitive's owner. */
	TWeakObjectPtr<AActor> Actor;
	/** The primitive found. */
	TWeakObjectPtr<UPrimitiveComponent> Component;
	/** The body of the primitive (a bone's on ragdolls), -1 when not relevant. */
	int32 ItemIndex = INDEX_NONE;
	/** True when the primitive blocks the query rather than only touching it. */
	bool bBlockingHit = false;

	AActor* GetActor() const { return Actor.Get(); }
	UPrimitiveComponent* GetComponent() const { return Component.Get(); }
};
