/*
 * Filters the records for the ends of one component's playbacks.
 */
#include "Sound/AudioRecorder.h"

#include "Components/AudioComponent.h"

TArray<double> FAudioRecorder::EndTimesOf(const UAudioComponent* Component) const
{
	TArray<double> Result;
	for (const FAudioRecord& Record : Records)
	{
		// Get(true) also matches a component already marked for destruction.
		if (Record.Kind == EAudioRecordKind::Finished && Record.Component.Get(true) == Component)
		{
			Result.Add(Record.RealTime);
		}
	}
	return Result;
}
