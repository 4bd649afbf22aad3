#include "UObject/EventOverrides.h"
#include "UObject/TypeRegistry.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	FTypeRegistry::Get().ProcessPendingRegistrations();
	// Tests read which events ran; a normal run keeps no such record.
	FEventOverrides::Get().StartRecording();
	return RUN_ALL_TESTS();
}
