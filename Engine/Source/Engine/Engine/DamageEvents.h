#pragma once

// The damage events a TakeDamage call receives: a generic event names only the damage type; a point event adds the
// hit and the shot direction; a radial event adds the blast's parameters, its origin and the component hits.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectMacros.h"
#include "DamageEvents.generated.h"

class AActor;
class UDamageType;

/** Damage of a type, without a place or a direction. */
USTRUCT(BlueprintType)
struct ENGINE_API FDamageEvent
{
	GENERATED_BODY()

	/** The damage type; null reads as UDamageType. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<UDamageType> DamageTypeClass;

	FDamageEvent() = default;
	explicit FDamageEvent(TSubclassOf<UDamageType> InDamageTypeClass) : DamageTypeClass(InDamageTypeClass) {}
	virtual ~FDamageEvent() = default;
	FDamageEvent(const FDamageEvent&) = default;
	FDamageEvent& operator=(const FDamageEvent&) = default;

	/** The kind tag of the generic event. */
	static constexpr int32 ClassID = 0;
	/** The kind tag of this event. */
	virtual int32 GetTypeID() const { return ClassID; }
	/** True when this event is of the kind with the tag, or derived from it. */
	virtual bool IsOfType(int32 InID) const { return InID == ClassID; }

	/** The damage type's default object; UDamageType's when no class is set. */
	const UDamageType* GetDamageTypeDefault() const;

	/** The hit and impulse direction that best describe this damage on the victim: a hit on its root primitive at
	 *  its location, pointing away from the instigator (zero direction without one). */
	virtual void GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo, FVector& OutImpulseDir) const;
};

/** Damage at one hit, from one direction (a bullet, a punch). */
USTRUCT(BlueprintType)
struct ENGINE_API FPointDamageEvent : public FDamageEvent
{
	GENERATED_BODY()

	/** The damage the event was made with. */
	UPROPERTY()
	float Damage = 0.f;

	/** Direction the shot came from, in world space. */
	UPROPERTY()
	FVector ShotDirection = FVector::ZeroVector;

	/** Where the victim was hit. */
	UPROPERTY()
	FHitResult HitInfo;

	FPointDamageEvent() = default;
	FPointDamageEvent(float InDamage, const FHitResult& InHitInfo, const FVector& InShotDirection, TSubclassOf<UDamageType> InDamageTypeClass)
		: FDamageEvent(InDamageTypeClass), Damage(InDamage), ShotDirection(InShotDirection), HitInfo(InHitInfo)
	{
	}

	/** The kind tag of point events. */
	static constexpr int32 ClassID = 1;
	int32 GetTypeID() const override { return ClassID; }
	bool IsOfType(int32 InID) const override { return InID == ClassID || FDamageEvent::IsOfType(InID); }

	/** The event's hit and its shot direction. */
	void GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo, FVector& OutImpulseDir) const override;
};

/** How a blast's damage falls off between its inner and outer radius. */
USTRUCT(BlueprintType)
struct ENGINE_API FRadialDamageParams
{
	GENERATED_BODY()

	/** Damage inside the inner radius. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BaseDamage = 0.f;

	/** Damage at the outer radius. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MinimumDamage = 0.f;

	/** Full damage within this distance of the origin. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float InnerRadius = 0.f;

	/** No damage scale beyond this distance of the origin. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float OuterRadius = 0.f;

	/** Exponent of the falloff between the radii; 1 is linear. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DamageFalloff = 1.f;

	FRadialDamageParams() = default;
	FRadialDamageParams(float InBaseDamage, float InMinimumDamage, float InInnerRadius, float InOuterRadius, float InDamageFalloff)
		: BaseDamage(InBaseDamage), MinimumDamage(InMinimumDamage), InnerRadius(InInnerRadius), OuterRadius(InOuterRadius), DamageFalloff(InDamageFalloff)
	{
	}
	/** Full damage out to the radius, none beyond. */
	FRadialDamageParams(float InBaseDamage, float InRadius)
		: BaseDamage(InBaseDamage), MinimumDamage(0.f), InnerRadius(InRadius), OuterRadius(InRadius), DamageFalloff(1.f)
	{
	}

	/** The share of the damage at the distance: 1 inside the inner radius, 0 at or beyond the outer one, and
	 *  (1 - (d - inner) / (outer - inner)) ^ falloff between. */
	float GetDamageScale(float DistanceFromEpicenter) const;
	/** The radius within which the blast does anything. */
	float GetMaxRadius() const;
};

/** Damage from a blast at Origin, with the victim's components that it reached. */
USTRUCT(BlueprintType)
struct ENGINE_API FRadialDamageEvent : public FDamageEvent
{
	GENERATED_BODY()

	/** The blast's damage and radii. */
	UPROPERTY()
	FRadialDamageParams Params;

	/** The blast's centre. */
	UPROPERTY()
	FVector Origin = FVector::ZeroVector;

	/** One hit per component of the victim the blast reached, nearest first. */
	UPROPERTY()
	TArray<FHitResult> ComponentHits;

	FRadialDamageEvent() = default;

	/** The kind tag of radial events. */
	static constexpr int32 ClassID = 2;
	int32 GetTypeID() const override { return ClassID; }
	bool IsOfType(int32 InID) const override { return InID == ClassID || FDamageEvent::IsOfType(InID); }

	/** The first component hit, pointing away from the origin; the generic answer without hits. */
	void GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo, FVector& OutImpulseDir) const override;
};
