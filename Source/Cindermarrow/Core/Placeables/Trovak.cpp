#include "Core/Placeables/Trovak.h"

ATrovak::ATrovak()
{
}
