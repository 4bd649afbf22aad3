#include "Engine/TimerHandle.h"

// The handle is plain data; its values are issued and decoded by FTimerManager.
