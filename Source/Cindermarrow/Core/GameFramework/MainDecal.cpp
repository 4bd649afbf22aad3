/*
 * Sets up a decal actor with its tick switched off.
 */
#include "Core/GameFramework/MainDecal.h"

AMainDecal::AMainDecal()
{
	PrimaryActorTick.bCanEverTick = false;
}
