#include "CollisionQueryParams.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Actor.h"

const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;
const FCollisionObjectQueryParams FCollisionObjectQueryParams::DefaultObjectQueryParam;
const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;
const FCollisionShape FCollisionShape::LineShape;

// FCollisionQueryParams

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
	: TraceTag(InTraceTag)
	, bTraceComplex(bInTraceComplex)
{
	AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
	if (InIgnoreActor)
	{
		IgnoreActors.AddUnique(InIgnoreActor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<const AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
{
	if (InIgnoreComponent)
	{
		IgnoreComponents.AddUnique(InIgnoreComponent);
	}
}

void FCollisionQueryParams::AddIgnoredComponents(const TArray<UPrimitiveComponent*>& InIgnoreComponents)
{
	for (const UPrimitiveComponent* Component : InIgnoreComponents)
	{
		AddIgnoredComponent(Component);
	}
}

bool FCollisionQueryParams::IsIgnored(const UPrimitiveComponent* Component) const
{
	if (IgnoreComponents.Contains(Component))
	{
		return true;
	}
	if (IgnoreActors.Num() == 0)
	{
		return false;
	}
	const AActor* Owner = Component->GetOwner();
	return Owner && IgnoreActors.Contains(Owner);
}

// FCollisionObjectQueryParams

FCollisionObjectQueryParams::FCollisionObjectQueryParams(ECollisionChannel QueryChannel)
{
	AddObjectTypesToQuery(QueryChannel);
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes)
{
	const UCollisionProfile* Profile = UCollisionProfile::Get();
	for (const TEnumAsByte<EObjectTypeQuery> ObjectType : ObjectTypes)
	{
		const ECollisionChannel Channel = Profile->ConvertToCollisionChannel(false, ObjectType.GetIntValue());
		if (Channel != ECC_MAX)
		{
			AddObjectTypesToQuery(Channel);
		}
	}
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(InitType QueryType)
{
	const UCollisionProfile* Profile = UCollisionProfile::Get();
	for (int32 Index = 0; Index < 32; ++Index)
	{
		const ECollisionChannel Channel = static_cast<ECollisionChannel>(Index);
		if (Profile->IsTraceChannel(Channel))
		{
			continue;
		}
		const bool bStatic = Channel == ECC_WorldStatic;
		if (QueryType == AllObjects || (QueryType == AllStaticObjects && bStatic) || (QueryType == AllDynamicObjects && !bStatic))
		{
			AddObjectTypesToQuery(Channel);
		}
	}
}

// FCollisionShape

FCollisionShape FCollisionShape::MakeSphere(float SphereRadius)
{
	FCollisionShape Shape;
	Shape.ShapeType = ECollisionShape::Sphere;
	Shape.Sphere.Radius = FMath::Max(0.f, SphereRadius);
	return Shape;
}

FCollisionShape FCollisionShape::MakeBox(const FVector& BoxHalfExtent)
{
	FCollisionShape Shape;
	Shape.ShapeType = ECollisionShape::Box;
	Shape.Box.HalfExtentX = FMath::Abs(BoxHalfExtent.X);
	Shape.Box.HalfExtentY = FMath::Abs(BoxHalfExtent.Y);
	Shape.Box.HalfExtentZ = FMath::Abs(BoxHalfExtent.Z);
	return Shape;
}

FCollisionShape FCollisionShape::MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight)
{
	FCollisionShape Shape;
	Shape.ShapeType = ECollisionShape::Capsule;
	Shape.Capsule.Radius = FMath::Max(0.f, CapsuleRadius);
	Shape.Capsule.HalfHeight = FMath::Max(CapsuleHalfHeight, Shape.Capsule.Radius);
	return Shape;
}

bool FCollisionShape::IsNearlyZero() const
{
	switch (ShapeType)
	{
	case ECollisionShape::Box:
		return Box.HalfExtentX <= KINDA_SMALL_NUMBER && Box.HalfExtentY <= KINDA_SMALL_NUMBER && Box.HalfExtentZ <= KINDA_SMALL_NUMBER;
	case ECollisionShape::Sphere:
		return Sphere.Radius <= KINDA_SMALL_NUMBER;
	case ECollisionShape::Capsule:
		return Capsule.Radius <= KINDA_SMALL_NUMBER;
	case ECollisionShape::Line:
	default:
		return true;
	}
}

FVector FCollisionShape::GetExtent() const
{
	switch (ShapeType)
	{
	case ECollisionShape::Box:
		return GetBox();
	case ECollisionShape::Sphere:
		return FVector(Sphere.Radius);
	case ECollisionShape::Capsule:
		return FVector(Capsule.Radius, Capsule.Radius, Capsule.HalfHeight);
	case ECollisionShape::Line:
	default:
		return FVector::ZeroVector;
	}
}
