#include "Core/GameFramework/ImpactEffect.h"

AImpactEffect::AImpactEffect()
{
}
