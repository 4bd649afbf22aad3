#include "Core/Placeables/Weapons/Bullets/BulletCounter.h"

#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"

namespace
{
	/** Degrees per digit on a wheel of ten. */
	constexpr float DigitDegrees = 36.f;
	/** How fast the wheels turn toward a written count, in degrees per second. */
	constexpr float WheelSpeed = 300.f;
}

ABulletCounter::ABulletCounter()
{
	PrimaryActorTick.bCanEverTick = true;

	RootPoint = CreateDefaultSubobject<USceneComponent>(TEXT("RootPoint"));
	RootComponent = RootPoint;

	AxisPoint = CreateDefaultSubobject<USceneComponent>(TEXT("RotationAxis"));
	AxisPoint->SetupAttachment(RootPoint);

	WheelMesh_Tens = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Wheel_Tens"));
	WheelMesh_Tens->SetupAttachment(AxisPoint);
	WheelMesh_Tens->SetNotifyRigidBodyCollision(false);

	WheelMesh_Units = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Wheel_Units"));
	WheelMesh_Units->SetupAttachment(AxisPoint);
	WheelMesh_Units->SetNotifyRigidBodyCollision(false);
}

void ABulletCounter::SetCount(float NewCount)
{
	Count = static_cast<int32>(NewCount);
	UnitsDigitAngle = (Count % 10) * DigitDegrees;
	TensDigitAngle = (Count / 10) * DigitDegrees;
	ApplyAngles();
}

void ABulletCounter::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UnitsDigitAngle = FMath::FInterpConstantTo(UnitsDigitAngle, (Count % 10) * DigitDegrees, DeltaSeconds, WheelSpeed);
	TensDigitAngle = FMath::FInterpConstantTo(TensDigitAngle, (Count / 10) * DigitDegrees, DeltaSeconds, WheelSpeed);
	ApplyAngles();
}

void ABulletCounter::ApplyAngles()
{
	// The units digit turns the wheel named for the tens, and the tens digit the other: the meshes are swapped.
	if (WheelMesh_Tens)
	{
		WheelMesh_Tens->SetRelativeRotation(FRotator(UnitsDigitAngle, 0.f, 0.f));
	}
	if (WheelMesh_Units)
	{
		WheelMesh_Units->SetRelativeRotation(FRotator(TensDigitAngle, 0.f, 0.f));
	}
}
