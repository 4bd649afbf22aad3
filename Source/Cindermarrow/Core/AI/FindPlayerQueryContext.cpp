#include "Core/AI/FindPlayerQueryContext.h"

UFindPlayerQueryContext::UFindPlayerQueryContext()
{
}
