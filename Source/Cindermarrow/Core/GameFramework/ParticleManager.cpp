#include "Core/GameFramework/ParticleManager.h"

AParticleManager::AParticleManager()
{
}
