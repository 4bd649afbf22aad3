/*
 * Appends actors and records each position by name, so lookups need no scan.
 */
#include "Maps/MapData.h"

void FMapData::AddActor(FPlacedActorData Actor)
{
	check(!ActorIndex.Contains(Actor.Name));
	// Must come before the append, which moves Actor away and raises Num().
	ActorIndex.Add(Actor.Name, Actors.Num());
	Actors.Add(MoveTemp(Actor));
}

int32 FMapData::FindActor(FName Name) const
{
	const int32* Index = ActorIndex.Find(Name);
	return Index ? *Index : INDEX_NONE;
}
