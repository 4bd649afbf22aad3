#include "CindermarrowGameInstance.h"

UCindermarrowGameInstance::UCindermarrowGameInstance()
{
}
