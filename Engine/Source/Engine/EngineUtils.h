#pragma once

// TActorIterator: walks a world's actors of a class in actor-list order, skipping destroyed and dying actors and
// reaching actors appended during the walk.

#include "Engine/World.h"
#include "GameFramework/Actor.h"

template <typename T>
class TActorIterator
{
public:
	explicit TActorIterator(const UWorld* InWorld, UClass* InClass = T::StaticClass())
		: World(InWorld), Class(InClass)
	{
		Advance();
	}

	explicit operator bool() const { return Current != nullptr; }
	T* operator*() const { return Current; }
	T* operator->() const { return Current; }
	TActorIterator& operator++()
	{
		Advance();
		return *this;
	}

private:
	void Advance()
	{
		Current = nullptr;
		if (!World || !Class)
		{
			return;
		}
		const TArray<AActor*>& Actors = World->GetActorList();
		while (++Index < Actors.Num())
		{
			AActor* Actor = Actors[Index];
			if (Actor && !Actor->IsPendingKillPending() && Actor->IsA(Class))
			{
				Current = static_cast<T*>(Actor);
				return;
			}
		}
	}

	const UWorld* World;
	UClass* Class;
	int32 Index = -1;
	T* Current = nullptr;
};
