// TArray's sort: stable at every length (a short array sorts in place, a long one through the library), and pointer
// elements ordered by what they point at.

#include "Containers/Array.h"

#include <gtest/gtest.h>

namespace
{
	struct FKeyed
	{
		int32 Key = 0;
		int32 Order = 0;
	};
}

TEST(ArraySort, EqualElementsKeepTheirOrderAtEveryLength)
{
	for (const int32 Length : { 0, 1, 2, 7, 64, 65, 150 })
	{
		SCOPED_TRACE(Length);
		TArray<FKeyed> Items;
		for (int32 Index = 0; Index < Length; ++Index)
		{
			// Descending keys in runs of three: every element moves, and each key is shared.
			Items.Add(FKeyed{ (Length - Index) / 3, Index });
		}
		Items.Sort([](const FKeyed& A, const FKeyed& B) { return A.Key < B.Key; });
		ASSERT_EQ(Items.Num(), Length);
		for (int32 Index = 1; Index < Length; ++Index)
		{
			const FKeyed& Before = Items[Index - 1];
			const FKeyed& After = Items[Index];
			EXPECT_TRUE(Before.Key < After.Key || (Before.Key == After.Key && Before.Order < After.Order)) << "at " << Index;
		}
	}
}

TEST(ArraySort, PointerElementsAreOrderedByWhatTheyPointAt)
{
	int32 Values[] = { 5, 1, 4, 1, 3 };
	TArray<int32*> Pointers;
	for (int32& Value : Values)
	{
		Pointers.Add(&Value);
	}
	Pointers.Sort([](const int32& A, const int32& B) { return A < B; });
	EXPECT_EQ(Pointers[0], &Values[1]);
	EXPECT_EQ(Pointers[1], &Values[3]) << "the equal one after it stays after it";
	EXPECT_EQ(*Pointers[2], 3);
	EXPECT_EQ(*Pointers[4], 5);
}
