#pragma once

// The doors read the animals' posture from the pets' own enumeration.
#include "game/pets/PetState.h"
