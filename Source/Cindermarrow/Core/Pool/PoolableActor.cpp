#include "Core/Pool/PoolableActor.h"

UPoolableActor::UPoolableActor()
{
}
