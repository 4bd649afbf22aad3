/*
 * Reduces an object to an index and serial number and resolves that pair through FUObjectArray on
 * each Get, so no object pointer is stored here.
 */
#include "UObject/WeakObjectPtr.h"

#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object && Object->GetUniqueID() != INDEX_NONE)
	{
		ObjectIndex = Object->GetUniqueID();
		ObjectSerialNumber = FUObjectArray::Get().GetSerialNumber(ObjectIndex);
	}
	else
	{
		Reset();
	}
	return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	if (ObjectIndex == INDEX_NONE)
	{
		return nullptr;
	}
	UObject* Object = FUObjectArray::Get().Resolve(ObjectIndex, ObjectSerialNumber);
	if (!Object || (!bEvenIfPendingKill && Object->IsPendingKill()))
	{
		return nullptr;
	}
	return Object;
}

bool FWeakObjectPtr::IsStale(bool bIncludingIfPendingKill) const
{
	if (ObjectIndex == INDEX_NONE)
	{
		return false;
	}
	// The flag is inverted because counting pending-kill objects as stale means Get must refuse
	// them.
	return Get(!bIncludingIfPendingKill) == nullptr;
}
