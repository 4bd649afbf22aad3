// Bullet's blocks in power-of-two classes from 16 bytes to 64 KiB, each with a 16-byte header naming its class; a
// freed block joins its class's list on the freeing thread and is reused before the heap is asked again. Larger or
// more strictly aligned blocks come from the heap and go back to it.

#include "PhysicsEngine/Bullet/PhysMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace
{
	constexpr size_t HeaderSize = 16;
	constexpr int SmallestClassShift = 4;
	constexpr int NumClasses = 13;
	constexpr size_t LargestClassSize = size_t(1) << (SmallestClassShift + NumClasses - 1);
	/** The header's class of a block taken straight from the heap. */
	constexpr uint32_t HeapClass = 0xffffffffu;

	struct FFreeBlock
	{
		FFreeBlock* Next;
	};

	thread_local FFreeBlock* FreeLists[NumClasses] = {};
	bool bInstalled = false;

	int ClassOf(size_t Size)
	{
		int Class = 0;
		while ((size_t(1) << (SmallestClassShift + Class)) < Size)
		{
			++Class;
		}
		return Class;
	}

	void* WithHeader(void* Block, uint32_t Class)
	{
		*static_cast<uint32_t*>(Block) = Class;
		return static_cast<unsigned char*>(Block) + HeaderSize;
	}

	void* BulletAllocate(size_t Size, int Alignment)
	{
		return FPhysMemory::Allocate(Size, Alignment);
	}

	void BulletFree(void* Memory)
	{
		FPhysMemory::Free(Memory);
	}

	/** Installs at start-up, before main and so before any scene or benchmark makes Bullet objects. */
	const struct FInstaller
	{
		FInstaller() { FPhysMemory::Install(); }
	} Installer;
}

void FPhysMemory::Install()
{
	if (!bInstalled)
	{
		btAlignedAllocSetCustomAligned(&BulletAllocate, &BulletFree);
		bInstalled = true;
	}
}

bool FPhysMemory::IsInstalled()
{
	return bInstalled;
}

void* FPhysMemory::Allocate(size_t Size, int Alignment)
{
	if (Size == 0)
	{
		Size = 1;
	}
	if (Size > LargestClassSize || size_t(Alignment) > HeaderSize)
	{
		// The header sits a whole alignment before the block, so the block keeps the alignment asked for.
		const size_t Align = size_t(Alignment) > HeaderSize ? size_t(Alignment) : HeaderSize;
		void* Block = std::aligned_alloc(Align, (Size + Align + Align - 1) / Align * Align);
		if (!Block)
		{
			throw std::bad_alloc();
		}
		unsigned char* Memory = static_cast<unsigned char*>(Block) + Align;
		*reinterpret_cast<uint32_t*>(Memory - HeaderSize) = HeapClass;
		*reinterpret_cast<uint32_t*>(Memory - HeaderSize + sizeof(uint32_t)) = uint32_t(Align);
		return Memory;
	}
	const int Class = ClassOf(Size);
	if (FFreeBlock* Free = FreeLists[Class])
	{
		FreeLists[Class] = Free->Next;
		return Free;
	}
	void* Block = std::malloc(HeaderSize + (size_t(1) << (SmallestClassShift + Class)));
	if (!Block)
	{
		throw std::bad_alloc();
	}
	return WithHeader(Block, uint32_t(Class));
}

void FPhysMemory::Free(void* Memory)
{
	if (!Memory)
	{
		return;
	}
	unsigned char* Header = static_cast<unsigned char*>(Memory) - HeaderSize;
	const uint32_t Class = *reinterpret_cast<const uint32_t*>(Header);
	if (Class == HeapClass)
	{
		const uint32_t Align = *reinterpret_cast<const uint32_t*>(Header + sizeof(uint32_t));
		std::free(static_cast<unsigned char*>(Memory) - Align);
		return;
	}
	FFreeBlock* Block = static_cast<FFreeBlock*>(Memory);
	Block->Next = FreeLists[Class];
	FreeLists[Class] = Block;
}
