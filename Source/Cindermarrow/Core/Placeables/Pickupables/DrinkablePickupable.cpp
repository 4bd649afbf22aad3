/*
 * Turns a trigger press into a drink when the held object is near the camera and upside down, then
 * runs content's reaction and returns the object to its pool.
 */
#include "Core/Placeables/Pickupables/DrinkablePickupable.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Characters/UserMotionController.h"
#include "Core/Pool/PoolManager.h"
#include "Kismet/GameplayStatics.h"

namespace
{
	/** Squared reach from the rim to the camera: 50 units. */
	constexpr float DrinkReachSquared = 2500.f;
}

ADrinkablePickupable::ADrinkablePickupable()
{
	DrinkPoint = CreateDefaultSubobject<USceneComponent>(TEXT("DrinkPoint"));
	DrinkPoint->SetupAttachment(MeshComponent);
}

void ADrinkablePickupable::OnShoot()
{
	AUserMotionController* Hand = UserMotionController;
	if (!Hand || !DrinkPoint || !MeshComponent)
	{
		return;
	}
	const APlayerCameraManager* Camera = UGameplayStatics::GetPlayerCameraManager(this, 0);
	if (!Camera)
	{
		return;
	}
	const float DistanceSquared = FVector::DistSquared(DrinkPoint->GetComponentLocation(), Camera->GetCameraLocation());
	// Squared distances spare a square root: 40 units gives 1600 and passes, 60 gives 3600 and
	// fails. The up vector's Z drops below zero only once the mesh is tipped past horizontal.
	if (DistanceSquared > DrinkReachSquared || MeshComponent->GetUpVector().Z >= 0.f)
	{
		return;
	}
	Hand->PlayHapticEffect(DrinkHapticFeedbackEffect);
	OnDrank();
	if (APoolManager::Instance)
	{
		APoolManager::ReturnToPool(this);
	}
}
