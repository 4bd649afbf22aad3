#include "Core/Characters/Mariachi.h"

AMariachi::AMariachi()
{
}
