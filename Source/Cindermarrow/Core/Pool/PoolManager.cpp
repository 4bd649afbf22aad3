#include "Core/Pool/PoolManager.h"

APoolManager::APoolManager()
{
}
