#include "UObject/TypeRegistry.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	FTypeRegistry::Get().ProcessPendingRegistrations();
	return RUN_ALL_TESTS();
}
