/*
 * Assembles the marker once, in its constructor, and never ticks: the mesh is the root, and the
 * arrow and scripting component hang from it, so both follow when the mesh moves or turns.
 */
#include "Core/Characters/TeleportRotationActor.h"

#include "Components/ArrowComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Placeables/Scenery/ScriptingActorEnablerComponent.h"

ATeleportRotationActor::ATeleportRotationActor()
{
	PrimaryActorTick.bCanEverTick = false;

	MeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("RootMeshComp"));
	SetRootComponent(MeshComponent);

	RotationArrow = CreateDefaultSubobject<UArrowComponent>(TEXT("ArrowComp"));
	RotationArrow->SetupAttachment(MeshComponent);

	ScriptingActorEnabler = CreateDefaultSubobject<UScriptingActorEnablerComponent>(TEXT("ScriptingActorEnabler"));
	ScriptingActorEnabler->SetupAttachment(MeshComponent);
}
