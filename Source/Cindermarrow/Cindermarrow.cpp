#include "Cindermarrow.h"

#include "Modules/ModuleManager.h"

// The project's primary game module, with the engine's default game-module behaviour.
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Cindermarrow, "Cindermarrow");
