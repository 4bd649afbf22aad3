/*
 * Keeps each shared value in a function-local static, so even a caller running during static
 * initialisation gets a finished value, and the returned references stay valid.
 */
#include "CindermarrowConstants.h"

namespace CindermarrowConstants
{
	const FName& PlayerKeyName()
	{
		static const FName Name("Player");
		return Name;
	}

	const FName& EnemyStateKeyName()
	{
		static const FName Name("EnemyState");
		return Name;
	}

	const FName& BaitTargetKeyName()
	{
		static const FName Name("BaitTarget");
		return Name;
	}

	const FName& RootMeshComponentName()
	{
		static const FName Name("RootMeshComp");
		return Name;
	}

	const FSpawnerRef& EmptySpawnerRef()
	{
		static const FSpawnerRef Ref(nullptr, INDEX_NONE);
		return Ref;
	}
}
