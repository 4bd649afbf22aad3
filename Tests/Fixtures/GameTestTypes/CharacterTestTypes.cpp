/*
 * Records a hand's side during construction and provides a game mode without a default pawn.
 */
#include "CharacterTestTypes.h"


void ACharacterTestHand::OnActorConstruction(const FTransform& Transform)
{
	Super::OnActorConstruction(Transform);
	HandAtConstruction = Hand;
}

ACharacterTestGameMode::ACharacterTestGameMode()
{
	DefaultPawnClass = nullptr;
}
