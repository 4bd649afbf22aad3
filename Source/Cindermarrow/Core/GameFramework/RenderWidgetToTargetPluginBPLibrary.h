#pragma once

#include "Kismet/BlueprintFunctionLibrary.h"
#include "RenderWidgetToTargetPluginBPLibrary.generated.h"

/** Draws a widget into a render target for content. */
UCLASS()
class CINDERMARROW_API URenderWidgetToTargetPluginBPLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()
};
