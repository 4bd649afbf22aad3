#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "AudioTrack.generated.h"

/** The music and effect tracks of the audio manager; the gaps between the groups are part of the type. */
UENUM()
enum class EAudioTrack : uint8
{
	AT_Ignore = 0,
	AT_Music_1 = 10,
	AT_Music_2 = 11,
	AT_Music_3 = 12,
	AT_SFX_1 = 30,
	AT_SFX_2 = 31,
	AT_SFX_3 = 32,
	AT_SFX_4 = 33,
	AT_SFX_5 = 34,
	AT_Custom_1 = 100,
	AT_Custom_2 = 101,
	AT_Custom_3 = 102
};
