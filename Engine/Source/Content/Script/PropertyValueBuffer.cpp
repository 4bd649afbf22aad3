/*
 * Keeps one value in raw memory of the property's size and alignment; the property constructs,
 * copies and destroys it, so it must outlive the buffer.
 */
#include "Script/PropertyValueBuffer.h"

#include "UObject/UnrealType.h"

#include <new>

FPropertyValueBuffer::FPropertyValueBuffer(const FProperty* InProperty)
	: Property(InProperty)
	, Memory(::operator new(static_cast<size_t>(InProperty->GetSize()), std::align_val_t(static_cast<size_t>(InProperty->GetMinAlignment()))))
{
	Property->InitializeValue(Memory);
}

FPropertyValueBuffer::~FPropertyValueBuffer()
{
	// The value goes before its memory, which must be freed with the alignment it was allocated
	// with.
	Property->DestroyValue(Memory);
	::operator delete(Memory, std::align_val_t(static_cast<size_t>(Property->GetMinAlignment())));
}

void FPropertyValueBuffer::CopyTo(void* Container) const
{
	Property->CopyCompleteValue(Property->ContainerPtrToValuePtr(Container), Memory);
}
