#include "Core/Audio/AudioActor.h"

AAudioActor::AAudioActor()
{
}
