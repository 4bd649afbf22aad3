/*
 * Checks Printf with width, precision, hex, a literal percent sign and a null string that prints
 * as nothing.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(String, PrintfFormatsEveryConversionAndNullStrings)
{
	const TCHAR* Null = nullptr;
	EXPECT_EQ(FString::Printf("%d|%5.2f|%s|%s|%%|%x", 42, 3.14159f, "abc", Null, 255).ToStdString(), "42| 3.14|abc||%|ff");
	EXPECT_EQ(FString::Printf("%s=%i", *FString("Health"), int64(-7)).ToStdString(), "Health=-7");
}
