#pragma once

// FTimerHandle: names one timer of a timer manager. A default handle names none; a handle whose timer has fired,
// been cleared or been replaced simply finds nothing.

#include "HAL/Platform.h"
#include "Templates/TypeHash.h"

class ENGINE_API FTimerHandle
{
public:
	FTimerHandle() = default;

	/** True once a timer was armed through this handle (the timer may have finished since). */
	bool IsValid() const { return Handle != 0; }
	/** Forgets the timer without clearing it. */
	void Invalidate() { Handle = 0; }

	bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }
	friend uint32 GetTypeHash(const FTimerHandle& InHandle) { return GetTypeHash(InHandle.Handle); }

private:
	friend class FTimerManager;

	explicit FTimerHandle(uint64 InHandle) : Handle(InHandle) {}

	uint64 Handle = 0;
};
