#pragma once

#include "Components/SceneComponent.h"
#include "ScriptingActorEnablerComponent.generated.h"

/** Shows and hides its owner for level scripting. */
UCLASS()
class CINDERMARROW_API UScriptingActorEnablerComponent : public USceneComponent
{
	GENERATED_BODY()
};
