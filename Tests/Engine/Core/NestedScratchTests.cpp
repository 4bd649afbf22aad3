/*
 * Checks that nested users of a scratch type get separate storage, and that each level's contents
 * and memory are still there for the next user.
 */
#include "Containers/NestedScratch.h"

#include <gtest/gtest.h>

namespace
{
	struct FTestLists
	{
		TArray<int32> Values;
	};
}

TEST(NestedScratch, EachNestingLevelKeepsItsOwnStorageBetweenCalls)
{
	const int32* OuterData = nullptr;
	const int32* InnerData = nullptr;
	{
		TNestedScratch<FTestLists> Outer;
		Outer.Get().Values = { 1, 2, 3 };
		// Kept just for comparing addresses after the scope ends; it is not read through.
		OuterData = Outer.Get().Values.GetData();
		{
			TNestedScratch<FTestLists> Inner;
			EXPECT_NE(&Inner.Get(), &Outer.Get()) << "a call inside a call works on the next level";
			Inner.Get().Values = { 7 };
			InnerData = Inner.Get().Values.GetData();
		}
		EXPECT_EQ(Outer.Get().Values, (TArray<int32>{ 1, 2, 3 })) << "the inner call leaves the outer level alone";
	}
	TNestedScratch<FTestLists> Again;
	EXPECT_EQ(Again.Get().Values.GetData(), OuterData) << "the next call takes the first level again, with its memory";
	EXPECT_EQ(Again.Get().Values.Num(), 3) << "as the last user left it";
	// Again is still alive here, which is what puts this one on the second level.
	TNestedScratch<FTestLists> InnerAgain;
	EXPECT_EQ(InnerAgain.Get().Values.GetData(), InnerData);
}
