#include "Core/Audio/PlayAudioBlueprintAsyncAction.h"
