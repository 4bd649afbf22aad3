#include "Core/Characters/RollingSkull.h"

ARollingSkull::ARollingSkull()
{
}
