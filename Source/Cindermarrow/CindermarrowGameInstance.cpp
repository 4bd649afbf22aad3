/*
 * Holds the player start tag, "Graveyard" until something sets another.
 */
#include "CindermarrowGameInstance.h"

UCindermarrowGameInstance::UCindermarrowGameInstance()
	: LastPlayerStart(TEXT("Graveyard"))
{
}

void UCindermarrowGameInstance::SetLastPlayerStart(FName PlayerStartName)
{
	LastPlayerStart = PlayerStartName;
}
