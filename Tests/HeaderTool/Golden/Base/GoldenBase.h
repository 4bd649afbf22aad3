#pragma once

// A module below the one generated: the header tool reads its classes but writes nothing for it.

#include "CoreUObject.h"
#include "GoldenBase.generated.h"

/** Components are instanced by default; classes derived from this one in other modules are too. */
UCLASS(DefaultToInstanced, Abstract)
class UGoldenComponentBase : public UObject
{
	GENERATED_BODY()
};
