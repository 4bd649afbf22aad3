#include "Core/GameFramework/MainDecal.h"

AMainDecal::AMainDecal()
{
}
