#pragma once

// The game module "Cindermarrow": its reflected types live in the package "/Script/Cindermarrow".

#include "CoreMinimal.h"
