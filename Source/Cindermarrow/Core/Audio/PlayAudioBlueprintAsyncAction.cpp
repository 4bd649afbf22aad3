#include "Core/Audio/PlayAudioBlueprintAsyncAction.h"

UPlayAudioBlueprintAsyncAction::UPlayAudioBlueprintAsyncAction()
{
}
