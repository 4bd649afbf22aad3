#pragma once

// FAudioDevice: the audio of one world. It keeps the components that are playing and, at the end of every frame,
// ends those whose sound or fade-out is over, on the world's real (undilated) clock. It also keeps the world's audio
// recorder. Nothing is heard.

#include "CoreMinimal.h"
#include "Sound/AudioRecorder.h"

class UAudioComponent;
class UWorld;

class ENGINE_API FAudioDevice
{
public:
	/** Hooks the update into the world's end of frame. */
	explicit FAudioDevice(UWorld* InWorld);
	~FAudioDevice();
	FAudioDevice(const FAudioDevice&) = delete;
	FAudioDevice& operator=(const FAudioDevice&) = delete;

	/** The end-of-frame update: components whose playback is over finish, in the order they started playing. */
	void Update();

	/** The clock playbacks and fades run on: the world's real time. */
	double GetAudioClock() const;
	/** Number of components playing now. */
	int32 GetNumActiveSounds() const;
	/** What this world's audio components were told and did. */
	FAudioRecorder& GetRecorder() { return Recorder; }
	const FAudioRecorder& GetRecorder() const { return Recorder; }
	UWorld* GetWorld() const { return World; }

	// Internal, for audio components
	/** A component started playing. */
	void AddActiveComponent(UAudioComponent* Component);
	/** A component stopped playing; safe during the update. */
	void RemoveActiveComponent(UAudioComponent* Component);

private:
	UWorld* World = nullptr;
	int32 EndOfFrameHook = 0;
	/** In the order they started; emptied slots are compacted at the end of the update. */
	TArray<UAudioComponent*> ActiveComponents;
	FAudioRecorder Recorder;
};
