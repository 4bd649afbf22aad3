#include "Core/Pool/PoolableActor.h"
