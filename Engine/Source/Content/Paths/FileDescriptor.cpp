/*
 * Closes the owned descriptor once: on destruction, or when a move assignment replaces it and
 * empties the source.
 */
#include "Paths/FileDescriptor.h"

#include <unistd.h>

FFileDescriptor::~FFileDescriptor()
{
	if (Handle >= 0)
	{
		::close(Handle);
	}
}

FFileDescriptor& FFileDescriptor::operator=(FFileDescriptor&& Other) noexcept
{
	if (this != &Other)
	{
		if (Handle >= 0)
		{
			::close(Handle);
		}
		Handle = Other.Handle;
		Other.Handle = -1;
	}
	return *this;
}
