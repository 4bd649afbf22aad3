#pragma once

// The object model in one include: objects, classes, structs, enums, functions, properties, creation and lookup,
// weak pointers, class references, casts and delegates.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/ScriptStruct.h"
#include "UObject/Enum.h"
#include "UObject/Function.h"
#include "UObject/Package.h"
#include "UObject/Interface.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "Templates/SubclassOf.h"
#include "Templates/Casts.h"
#include "Delegates/Delegate.h"
#include "Delegates/DelegateCombinations.h"
