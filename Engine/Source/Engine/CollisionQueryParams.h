#pragma once

// Parameters of world queries: what a trace ignores (FCollisionQueryParams), which object types a query by object
// type finds (FCollisionObjectQueryParams), how the query answers each object type (FCollisionResponseParams), and
// the shape a sweep or overlap moves (FCollisionShape). Lengths in centimetres.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class AActor;
class UPrimitiveComponent;

/** The engine's way of naming a query for its statistics; here the name is only a label. */
#define SCENE_QUERY_STAT(QueryName) FName(TEXT(#QueryName))

/** What a query ignores and how it reports. */
struct ENGINE_API FCollisionQueryParams
{
	/** A label for the query; it changes nothing. */
	FName TraceTag;
	/** A label of the query's owner; it changes nothing. */
	FName OwnerTag;
	/** Accepted without effect: there is one scene. */
	bool bTraceAsyncScene = false;
	/** Accepted; complex traces use the simple shapes. */
	bool bTraceComplex = false;
	/** Whether a sweep reports shapes it starts inside. */
	bool bFindInitialOverlaps = true;
	/** Accepted without effect. */
	bool bReturnFaceIndex = false;
	/** Accepted without effect. */
	bool bReturnPhysicalMaterial = false;
	/** Blocks count as touches (multi queries) or are skipped (single queries). */
	bool bIgnoreBlocks = false;
	/** Touches are not reported. */
	bool bIgnoreTouches = false;

	FCollisionQueryParams() = default;
	FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr);

	/** Every primitive of the actor is skipped. */
	void AddIgnoredActor(const AActor* InIgnoreActor);
	void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
	void AddIgnoredActors(const TArray<const AActor*>& InIgnoreActors);
	void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent);
	void AddIgnoredComponents(const TArray<UPrimitiveComponent*>& InIgnoreComponents);
	void ClearIgnoredActors() { IgnoreActors.Reset(); }
	void ClearIgnoredComponents() { IgnoreComponents.Reset(); }
	const TArray<const AActor*>& GetIgnoredActors() const { return IgnoreActors; }
	const TArray<const UPrimitiveComponent*>& GetIgnoredComponents() const { return IgnoreComponents; }
	/** True when the component or its owner is ignored. */
	bool IsIgnored(const UPrimitiveComponent* Component) const;

	/** The parameters of a query that gives none. */
	static const FCollisionQueryParams DefaultQueryParam;

private:
	TArray<const AActor*> IgnoreActors;
	TArray<const UPrimitiveComponent*> IgnoreComponents;
};

/** The object types a query by object type finds. */
struct ENGINE_API FCollisionObjectQueryParams
{
	enum InitType
	{
		AllObjects,
		AllStaticObjects,
		AllDynamicObjects
	};

	/** Bit per channel. */
	int32 ObjectTypesToQuery = 0;

	FCollisionObjectQueryParams() = default;
	explicit FCollisionObjectQueryParams(ECollisionChannel QueryChannel);
	explicit FCollisionObjectQueryParams(const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes);
	/** All: every object type; static: WorldStatic; dynamic: every object type but WorldStatic. */
	explicit FCollisionObjectQueryParams(InitType QueryType);
	explicit FCollisionObjectQueryParams(int32 InObjectTypesToQuery) : ObjectTypesToQuery(InObjectTypesToQuery) {}

	void AddObjectTypesToQuery(ECollisionChannel QueryChannel) { ObjectTypesToQuery |= GetCollisionChannelBit(QueryChannel); }
	void RemoveObjectTypesToQuery(ECollisionChannel QueryChannel) { ObjectTypesToQuery &= ~GetCollisionChannelBit(QueryChannel); }
	int32 GetQueryBitfield() const { return ObjectTypesToQuery; }
	bool IsValid() const { return ObjectTypesToQuery != 0; }
	bool IsValidObjectQuery(ECollisionChannel ObjectType) const { return (ObjectTypesToQuery & GetCollisionChannelBit(ObjectType)) != 0; }
	static int32 GetCollisionChannelBit(ECollisionChannel Channel) { return Channel < 32 ? int32(1u << Channel) : 0; }

	static const FCollisionObjectQueryParams DefaultObjectQueryParam;
};

/** How the query itself answers each object type; the lesser of this and the primitive's answer counts. */
struct ENGINE_API FCollisionResponseParams
{
	FCollisionResponseContainer CollisionResponse;

	FCollisionResponseParams(ECollisionResponse DefaultResponse = ECR_Block) : CollisionResponse(DefaultResponse) {}
	FCollisionResponseParams(const FCollisionResponseContainer& ResponseContainer) : CollisionResponse(ResponseContainer) {}

	static const FCollisionResponseParams DefaultResponseParam;
};

/** The kinds of query shape. */
namespace ECollisionShape
{
	enum Type : uint8
	{
		Line,
		Box,
		Sphere,
		Capsule
	};
}

/** A query shape: a line, a box by half size, a sphere, or an upright capsule by radius and half height. */
struct ENGINE_API FCollisionShape
{
	ECollisionShape::Type ShapeType = ECollisionShape::Line;

	union
	{
		struct
		{
			float HalfExtentX;
			float HalfExtentY;
			float HalfExtentZ;
		} Box;
		struct
		{
			float Radius;
		} Sphere;
		struct
		{
			float Radius;
			float HalfHeight;
		} Capsule;
	};

	FCollisionShape() { Box.HalfExtentX = Box.HalfExtentY = Box.HalfExtentZ = 0.f; }

	static FCollisionShape MakeSphere(float SphereRadius);
	static FCollisionShape MakeBox(const FVector& BoxHalfExtent);
	/** The half height counts the hemispheres and is never below the radius. */
	static FCollisionShape MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight);
	/** Radius in X, half height in Z. */
	static FCollisionShape MakeCapsule(const FVector& Extent) { return MakeCapsule(Extent.X, Extent.Z); }

	bool IsLine() const { return ShapeType == ECollisionShape::Line; }
	bool IsBox() const { return ShapeType == ECollisionShape::Box; }
	bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
	bool IsCapsule() const { return ShapeType == ECollisionShape::Capsule; }
	/** True when the shape has no size, so it queries as a line. */
	bool IsNearlyZero() const;
	/** Half size of the shape's box. */
	FVector GetExtent() const;
	FVector GetBox() const { return FVector(Box.HalfExtentX, Box.HalfExtentY, Box.HalfExtentZ); }
	float GetSphereRadius() const { return Sphere.Radius; }
	float GetCapsuleRadius() const { return Capsule.Radius; }
	float GetCapsuleHalfHeight() const { return Capsule.HalfHeight; }
	/** The half height of the cylinder part. */
	float GetCapsuleAxisHalfLength() const { return FMath::Max(Capsule.HalfHeight - Capsule.Radius, 0.f); }

	/** A line. */
	static const FCollisionShape LineShape;
};
