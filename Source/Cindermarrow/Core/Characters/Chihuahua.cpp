#include "Core/Characters/Chihuahua.h"

AChihuahua::AChihuahua()
{
}
