#include "Core/Placeables/Weapons/Revolver.h"

ARevolver::ARevolver()
{
}
