#include "Core/GameFramework/Spawning/SpawnRandom.h"

#include "Components/BoxComponent.h"

float SpawnRandom::UnitDraw()
{
	return FMath::Rand() / 32767.f;
}

FVector SpawnRandom::PointInBox(const UBoxComponent* Box)
{
	if (!Box)
	{
		return FVector::ZeroVector;
	}
	const FVector Extent = Box->BoxExtent;
	const FVector Scale = Box->GetComponentScale();
	// One draw per statement, so the axes take the generator's values in a fixed order.
	const float RX = UnitDraw();
	const float RY = UnitDraw();
	const float RZ = UnitDraw();
	const FVector Local((RX - 0.5f) * Extent.X * Scale.X, (RY - 0.5f) * Extent.Y * Scale.Y, (RZ - 0.5f) * Extent.Z * Scale.Z);
	return Box->GetComponentQuat().RotateVector(Local);
}
