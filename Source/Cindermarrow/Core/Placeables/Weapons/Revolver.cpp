#include "Core/Placeables/Weapons/Revolver.h"

void ARevolver::SetupHolster(UPrimitiveComponent* Holster, UPhysicsConstraintComponent* Constraint)
{
	ParentHolder = Holster;
	ParentHolderPhysicsConstraint = Constraint;
	// TODO(weapons): drive the constraint, constrain the mesh to the holster and snap in with a reload.
}
