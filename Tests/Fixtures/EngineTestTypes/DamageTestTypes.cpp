/*
 * Provides a damage target and a listener that together show how damage travels. The actor counts
 * each TakeDamage call and then hands it to the base class, while the listener, once Watch has
 * bound it, stores each damage notification as a record in arrival order. One listener can watch
 * several actors, and DamagedActor tells their records apart.
 */
#include "DamageTestTypes.h"

#include "Engine/DamageEvents.h"

ADamageTestActor::ADamageTestActor()
{
	Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	Sphere->InitSphereRadius(50.f);
	RootComponent = Sphere;
}

float ADamageTestActor::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	++TakeDamageCount;
	// The type check is what makes the downcast valid; other damage leaves the hits of the last
	// radial event in place.
	if (DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
	{
		LastComponentHits = static_cast<const FRadialDamageEvent&>(DamageEvent).ComponentHits;
	}
	// The base result is returned unchanged, so counting has no effect on the damage dealt.
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

// Actor must not be null. The three bindings are separate, so a hit that raises two notifications
// leaves two records.
void UDamageTestListener::Watch(AActor* Actor)
{
	Actor->OnTakeAnyDamage.AddDynamic(this, &UDamageTestListener::RecordAnyDamage);
	Actor->OnTakePointDamage.AddDynamic(this, &UDamageTestListener::RecordPointDamage);
	Actor->OnTakeRadialDamage.AddDynamic(this, &UDamageTestListener::RecordRadialDamage);
}

TArray<FDamageTestRecord> UDamageTestListener::OfKind(FName Kind) const
{
	TArray<FDamageTestRecord> Result;
	for (const FDamageTestRecord& Record : Records)
	{
		// A kind that was never recorded gives an empty array.
		if (Record.Kind == Kind)
		{
			Result.Add(Record);
		}
	}
	return Result;
}

void UDamageTestListener::RecordAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser)
{
	FDamageTestRecord Record;
	Record.Kind = FName("Any");
	Record.DamagedActor = DamagedActor;
	Record.Damage = Damage;
	Record.DamageType = DamageType;
	Record.InstigatedBy = InstigatedBy;
	Record.DamageCauser = DamageCauser;
	Records.Add(Record);
}

void UDamageTestListener::RecordPointDamage(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation, UPrimitiveComponent* FHitComponent, FName BoneName, FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser)
{
	FDamageTestRecord Record;
	Record.Kind = FName("Point");
	Record.DamagedActor = DamagedActor;
	Record.Damage = Damage;
	Record.DamageType = DamageType;
	Record.InstigatedBy = InstigatedBy;
	Record.DamageCauser = DamageCauser;
	Record.HitLocation = HitLocation;
	Record.HitComponent = FHitComponent;
	Record.BoneName = BoneName;
	Record.ShotFromDirection = ShotFromDirection;
	Records.Add(Record);
}

void UDamageTestListener::RecordRadialDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, FVector Origin, FHitResult HitInfo, AController* InstigatedBy, AActor* DamageCauser)
{
	FDamageTestRecord Record;
	Record.Kind = FName("Radial");
	Record.DamagedActor = DamagedActor;
	Record.Damage = Damage;
	Record.DamageType = DamageType;
	Record.InstigatedBy = InstigatedBy;
	Record.DamageCauser = DamageCauser;
	Record.Origin = Origin;
	Record.HitInfo = HitInfo;
	Records.Add(Record);
}

void UDamageTestListener::RecordEvent()
{
	// Kept apart from Records, which these events do not touch.
	++EventCount;
}
