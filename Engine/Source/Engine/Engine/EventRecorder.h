#pragma once

// TEventRecorder: an append-only log of what the components of one world did, for tests and the runner's timeline
// (nothing is heard or drawn, so this is how sound and effects are seen). A record type has a Kind and a weak
// Component; listeners hear of each record as it is added.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"

template <typename RecordType>
class TEventRecorder
{
public:
	using FKind = decltype(RecordType::Kind);

	/** Every record, in the order made. */
	const TArray<RecordType>& GetRecords() const { return Records; }
	/** The records of one component, in order (also once the component is pending kill). */
	template <typename ComponentType>
	TArray<RecordType> RecordsOf(const ComponentType* Component) const
	{
		TArray<RecordType> Result;
		for (const RecordType& Record : Records)
		{
			if (Record.Component.Get(true) == Component)
			{
				Result.Add(Record);
			}
		}
		return Result;
	}
	/** How many records of the kind were made. */
	int32 Count(FKind Kind) const
	{
		int32 Result = 0;
		for (const RecordType& Record : Records)
		{
			Result += Record.Kind == Kind ? 1 : 0;
		}
		return Result;
	}
	/** Forgets every record. */
	void Reset() { Records.Reset(); }

	/** Raised for each new record, after it is stored. */
	TMulticastDelegate<void(const RecordType&)> OnRecord;

	/** Stores a record; called by the components. */
	void Add(RecordType&& Record)
	{
		Records.Add(MoveTemp(Record));
		if (OnRecord.IsBound())
		{
			// A listener may cause further records, which move the array: it hears of a copy.
			const RecordType Added = Records.Last();
			OnRecord.Broadcast(Added);
		}
	}

protected:
	TArray<RecordType> Records;
};
