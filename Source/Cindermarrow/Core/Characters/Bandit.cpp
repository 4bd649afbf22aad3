#include "Core/Characters/Bandit.h"

ABandit::ABandit()
{
}
