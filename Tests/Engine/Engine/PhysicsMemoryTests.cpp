// Bullet's memory: installed before the program runs; blocks of every size and alignment Bullet asks for are usable
// and aligned, and a freed block is handed out again for the next request of its size class.

#include "PhysicsEngine/Bullet/PhysMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace
{
	struct FBlockCase
	{
		size_t Size;
		int Alignment;
	};

	TEST(PhysicsMemoryTests, BlocksAreAlignedUsableAndReusedWithinTheirClass)
	{
		ASSERT_TRUE(FPhysMemory::IsInstalled());
		const FBlockCase Cases[] = { { 0, 16 }, { 1, 16 }, { 16, 16 }, { 17, 16 }, { 1000, 16 }, { 65536, 16 }, { 65537, 16 }, { 1 << 20, 16 }, { 24, 64 }, { 100000, 128 } };
		for (const FBlockCase& Case : Cases)
		{
			SCOPED_TRACE(testing::Message() << "size " << Case.Size << ", alignment " << Case.Alignment);
			void* Block = FPhysMemory::Allocate(Case.Size, Case.Alignment);
			ASSERT_NE(Block, nullptr);
			EXPECT_EQ(reinterpret_cast<uintptr_t>(Block) % uintptr_t(Case.Alignment), 0u);
			std::memset(Block, 0xab, Case.Size);
			FPhysMemory::Free(Block);
			void* Again = FPhysMemory::Allocate(Case.Size, Case.Alignment);
			if (Case.Size <= 65536 && Case.Alignment <= 16)
			{
				EXPECT_EQ(Again, Block) << "a freed small block is handed out again";
			}
			FPhysMemory::Free(Again);
		}
		FPhysMemory::Free(nullptr);
	}
}
