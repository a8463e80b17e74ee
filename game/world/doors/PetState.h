#pragma once

// One posture enumeration for every animal.
#include "game/pets/PetState.h"
