/*
 * Builds the holster from default subobjects: the sphere is the root, and the constraint attaches
 * to it without an offset.
 */
#include "FireWeaponTestTypes.h"

AWeaponTestHolster::AWeaponTestHolster()
{
	Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	Sphere->SetSphereRadius(10.f);
	Sphere->SetCollisionProfileName(FName(TEXT("RevolverHolder")));
	Sphere->ComponentTags = { FName(TEXT("RevolverHolder")) };
	RootComponent = Sphere;

	Constraint = CreateDefaultSubobject<UPhysicsConstraintComponent>(TEXT("Constraint"));
	Constraint->SetupAttachment(Sphere);
}
