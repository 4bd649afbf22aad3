#include "CharacterTestTypes.h"

#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"

ACharacterTestHand::ACharacterTestHand()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
	HandMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("HandMesh"));
	HandMesh->SetupAttachment(Root);
}

void ACharacterTestHand::OnActorConstruction(const FTransform& Transform)
{
	Super::OnActorConstruction(Transform);
	HandAtConstruction = Hand;
}

ACharacterTestGameMode::ACharacterTestGameMode()
{
	DefaultPawnClass = nullptr;
}
