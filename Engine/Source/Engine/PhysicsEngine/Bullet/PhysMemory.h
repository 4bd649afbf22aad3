#pragma once

// FPhysMemory: where Bullet's own allocations go. Bullet builds and drops collision algorithms, their child arrays and
// manifold lists inside every contact query; these small blocks are kept once freed and handed out again, so a scene
// whose queries have run once allocates nothing more for them.

#include <cstddef>

class FPhysMemory
{
public:
	/** Routes Bullet's allocations here; done before any Bullet object exists, when the program starts. */
	static void Install();
	/** Whether Install has run. */
	static bool IsInstalled();

	static void* Allocate(size_t Size, int Alignment);
	static void Free(void* Memory);
};
