#pragma once

// An open file descriptor, closed when its owner goes.

class FFileDescriptor
{
public:
	/** Owns Handle; a negative handle owns nothing. */
	explicit FFileDescriptor(int InHandle = -1) : Handle(InHandle) {}
	~FFileDescriptor();
	FFileDescriptor(FFileDescriptor&& Other) noexcept : Handle(Other.Handle) { Other.Handle = -1; }
	FFileDescriptor& operator=(FFileDescriptor&& Other) noexcept;
	FFileDescriptor(const FFileDescriptor&) = delete;
	FFileDescriptor& operator=(const FFileDescriptor&) = delete;

	/** The handle, for system calls. */
	int Get() const { return Handle; }
	/** True when a descriptor is owned. */
	bool IsValid() const { return Handle >= 0; }

private:
	int Handle;
};
