#include "Maps/MapData.h"

int32 FMapData::FindActor(FName Name) const
{
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		if (Actors[Index].Name == Name)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}
