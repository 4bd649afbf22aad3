#pragma once

// TNestedScratch: working storage kept between calls, one per nesting level, so that a call that runs every frame
// reuses the memory its lists reached instead of allocating them again. A call may run again inside itself (through
// the handlers it calls); the inner call takes the next level. Every user of one type shares its levels, which is
// sound because calls nest: each takes the level above the ones in use and gives it back on return. The storage
// comes as the previous user of the level left it: the user clears what it reads.

#include "Containers/Array.h"
#include "HAL/Platform.h"

#include <memory>

template <typename T>
class TNestedScratch
{
public:
	TNestedScratch()
	{
		if (Depth == Levels.Num())
		{
			Levels.Add(std::make_unique<T>());
		}
		Level = Levels[Depth++].get();
	}
	~TNestedScratch() { --Depth; }
	TNestedScratch(const TNestedScratch&) = delete;
	TNestedScratch& operator=(const TNestedScratch&) = delete;

	T& Get() { return *Level; }

private:
	static inline TArray<std::unique_ptr<T>> Levels;
	static inline int32 Depth = 0;
	T* Level = nullptr;
};
