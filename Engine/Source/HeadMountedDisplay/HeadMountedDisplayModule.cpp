// Registers the HeadMountedDisplay module with the module manager; it has no module class of its own.

#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, HeadMountedDisplay)
