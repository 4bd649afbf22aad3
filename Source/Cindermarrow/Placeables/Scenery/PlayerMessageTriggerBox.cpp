#include "Placeables/Scenery/PlayerMessageTriggerBox.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/TextRenderComponent.h"
#include "Kismet/GameplayStatics.h"

namespace
{
	/** How far in front of the camera the text floats, along the world's X axis. */
	const FVector TextOffsetFromCamera(100.f, 0.f, 0.f);
	/** The text's turn in the camera's frame: 45 radians about the up axis. */
	const FQuat TextTurnInCameraFrame(0.f, 0.f, -0.48717397f, -0.87330496f);
	const FName PlayerTag(TEXT("Player"));
}

APlayerMessageTriggerBox::APlayerMessageTriggerBox()
{
	PrimaryActorTick.bCanEverTick = true;

	Text = CreateDefaultSubobject<UTextRenderComponent>(TEXT("Text"));
	Text->SetHorizontalAlignment(EHTA_Center);
	Text->SetVerticalAlignment(EVRTA_TextCenter);
	Text->SetupAttachment(GetRootComponent());
}

void APlayerMessageTriggerBox::BeginPlay()
{
	Super::BeginPlay();
	if (Text)
	{
		Text->SetHiddenInGame(true, true);
	}
	OnActorBeginOverlap.AddDynamic(this, &APlayerMessageTriggerBox::OnPlayerOverlapEnd);
	OnActorEndOverlap.AddDynamic(this, &APlayerMessageTriggerBox::OnPlayerOverlapEnd);
}

void APlayerMessageTriggerBox::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	if (!Text)
	{
		return;
	}
	const bool bShow = bShowMessageToPlayer || bPlayerInside;
	Text->SetHiddenInGame(!bShow, true);
	if (!bShow)
	{
		return;
	}

	// Without a camera manager there is no view to place the text in; it keeps its place until there is one.
	const APlayerCameraManager* CameraManager = UGameplayStatics::GetPlayerCameraManager(this, 0);
	if (!CameraManager)
	{
		return;
	}
	const FVector Location = CameraManager->GetCameraLocation() + TextOffsetFromCamera;
	const FQuat Rotation = CameraManager->GetCameraRotation().Quaternion() * TextTurnInCameraFrame;
	Text->SetWorldLocationAndRotation(Location, Rotation);
}

void APlayerMessageTriggerBox::OnPlayerOverlapEnd(AActor* OverlappedActor, AActor* OtherActor)
{
	if (OtherActor && OtherActor->ActorHasTag(PlayerTag))
	{
		bPlayerInside = false;
	}
}
