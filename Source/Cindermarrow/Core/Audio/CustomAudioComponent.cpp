#include "Core/Audio/CustomAudioComponent.h"
