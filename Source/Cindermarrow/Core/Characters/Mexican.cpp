#include "Core/Characters/Mexican.h"

AMexican::AMexican()
{
}
