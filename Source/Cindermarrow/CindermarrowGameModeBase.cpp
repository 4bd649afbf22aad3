#include "CindermarrowGameModeBase.h"

ACindermarrowGameModeBase::ACindermarrowGameModeBase()
{
}
