#include "Core/Characters/HealthBracelet.h"

AHealthBracelet::AHealthBracelet()
{
}
