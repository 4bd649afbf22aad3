#include "Core/Pool/ActorPool.h"

#include <utility>

FActorPool::FActorPool()
	: IdleActors(MakeUnique<TQueue<AActor*>>())
{
}

FActorPool::~FActorPool() = default;

FActorPool::FActorPool(const FActorPool& Other)
	: ActorType(Other.ActorType)
	, NumberOfActors(Other.NumberOfActors)
	, IdleActors(MakeUnique<TQueue<AActor*>>())
{
}

FActorPool& FActorPool::operator=(const FActorPool& Other)
{
	ActorType = Other.ActorType;
	NumberOfActors = Other.NumberOfActors;
	if (!IdleActors)
	{
		IdleActors = MakeUnique<TQueue<AActor*>>();
	}
	return *this;
}

FActorPool::FActorPool(FActorPool&& Other) noexcept
	: ActorType(Other.ActorType)
	, NumberOfActors(Other.NumberOfActors)
	, IdleActors(std::move(Other.IdleActors))
{
}

FActorPool& FActorPool::operator=(FActorPool&& Other) noexcept
{
	ActorType = Other.ActorType;
	NumberOfActors = Other.NumberOfActors;
	std::swap(IdleActors, Other.IdleActors);
	return *this;
}
