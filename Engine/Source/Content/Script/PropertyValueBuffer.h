#pragma once

// FPropertyValueBuffer: one value of a reflected property's type, held apart from any object: a value content wrote,
// kept until it is copied into an object's property.

#include "CoreMinimal.h"

class FProperty;

class FPropertyValueBuffer
{
public:
	/** A default-constructed value of Property's type. */
	explicit FPropertyValueBuffer(const FProperty* InProperty);
	~FPropertyValueBuffer();
	FPropertyValueBuffer(const FPropertyValueBuffer&) = delete;
	FPropertyValueBuffer& operator=(const FPropertyValueBuffer&) = delete;

	/** The value's address, laid out as the property's type. */
	void* Get() const { return Memory; }
	/** Copies the value into the property of Container (an object or structure of the property's owner). */
	void CopyTo(void* Container) const;

private:
	const FProperty* Property;
	void* Memory;
};
