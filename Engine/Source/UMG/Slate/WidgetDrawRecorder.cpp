/*
 * Builds the single recorder on the first call and returns it by reference.
 */
#include "Slate/WidgetDrawRecorder.h"

FWidgetDrawRecorder& FWidgetDrawRecorder::Get()
{
	static FWidgetDrawRecorder Recorder;
	return Recorder;
}
