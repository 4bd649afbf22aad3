#include "Particles/ParticleSystem.h"
