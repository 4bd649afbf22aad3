#include "Core/Placeables/Weapons/Shotgun.h"

AShotgun::AShotgun()
{
}
