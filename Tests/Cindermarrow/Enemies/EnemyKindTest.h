#pragma once

// The enemy test world for the game's own enemy kinds: content names their AI controller, so the tests do.

#include "EnemyTest.h"

class FEnemyKindTest : public FEnemyTest
{
protected:
	/** Pools Count enemies of T that run the test tree on the enemy AI controller, then takes the first out. */
	template <typename T>
	T* TakeKind(int32 Count = 1)
	{
		SpawnPool(T::StaticClass(), Count);
		ForEachEnemy<T>([this](T& Enemy) {
			Enemy.MyBT = Tree;
			Enemy.AIControllerClass = AEnemyAIController::StaticClass();
		});
		return Take<T>();
	}
};
