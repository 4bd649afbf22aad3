/*
 * Follows the query's world to its first player controller and that controller's pawn, looked up
 * at each call so a new pawn is picked up. If a link is null, ContextData stays as it came in.
 */
#include "Core/AI/FindPlayerQueryContext.h"

#include "Engine/World.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

void UFindPlayerQueryContext::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	const APlayerController* PlayerController = QueryInstance.World ? QueryInstance.World->GetFirstPlayerController() : nullptr;
	APawn* Player = PlayerController ? PlayerController->GetPawn() : nullptr;
	if (Player)
	{
		UEnvQueryItemType_Actor::SetContextHelper(ContextData, Player);
	}
}
