/*
 * Gives looping sounds one fixed duration, whatever their own length.
 */
#include "Sound/SoundBase.h"

float USoundBase::GetDuration() const
{
	return bLooping ? IndefinitelyLoopingDuration : Duration;
}
