#include "Core/Audio/AudioManager.h"

AAudioManager::AAudioManager()
{
}
