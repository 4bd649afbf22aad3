/*
 * Turns overlaps of a trigger sphere into slow-motion requests. BeginPlay binds the handler, which
 * picks the setting carried by the entering skull or bullet and hands it to the registered
 * slow-motion manager. Other actors are ignored.
 */
#include "Core/GameFramework/SlowMotionActorEnabler.h"

#include "Components/SphereComponent.h"
#include "Core/Characters/RollingSkull.h"
#include "Core/GameFramework/SlowMotionManager.h"
#include "Core/Placeables/Weapons/Bullets/Bullet.h"

ASlowMotionActorEnabler::ASlowMotionActorEnabler()
{
	PrimaryActorTick.bCanEverTick = false;
	SlowMotionDetectionSphere = CreateDefaultSubobject<USphereComponent>(TEXT("SlowMotionDetectionSphere"));
	SlowMotionDetectionSphere->SetCollisionProfileName(TEXT("SlowMotion"));
	RootComponent = SlowMotionDetectionSphere;
}

void ASlowMotionActorEnabler::OnSlowMotionSphereOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	ASlowMotionManager* Manager = ASlowMotionManager::Instance;
	// The manager is looked up at each overlap, so the order in which the two actors begin play
	// does not matter.
	if (!OtherActor || !Manager)
	{
		return;
	}
	if (const ARollingSkull* Skull = Cast<ARollingSkull>(OtherActor))
	{
		Manager->ActivateSlowMotionImpl(Skull->SkullSlowMotionSetting);
	}
	else if (const ABullet* Bullet = Cast<ABullet>(OtherActor))
	{
		Manager->ActivateSlowMotionImpl(Bullet->BulletSlowMotionSetting);
	}
}

void ASlowMotionActorEnabler::BeginPlay()
{
	Super::BeginPlay();
	// AddDynamic binds by function name, so the handler has to remain a UFUNCTION.
	SlowMotionDetectionSphere->OnComponentBeginOverlap.AddDynamic(this, &ASlowMotionActorEnabler::OnSlowMotionSphereOverlap);
}
